/*
 * Builds the list of pages for each kind of safe-height table. The two towers take their pages
 * from fixed lists, while the scaffolds' pages are generated from the combinations of cladding,
 * facade, lift and tie, less those that the design search cannot ask for. Both routes yield the
 * same SamplePage records, collected in a map by kind of table. The order within each list
 * matters, as the index file is written in it.
 */
#include "SampleIndex.h"

#include "calculations/VelkResult.h"

namespace lorvane {

using enum FacadePermeability;
using enum ScaffoldCladding;
using enum ScaffoldLift;
using enum TieType;

namespace {

// Holds just what differs between the pages of one tower; towerPages() adds the tower itself and
// the frame. The name is a plain character pointer so that the lists can be constexpr. The lists
// fill the fields by position, so their order must not change.
struct TowerPage
{
    const char* name;
    ScaffoldCladding cladding;
    FacadePermeability facade;
    ScaffoldLift lift;
    TieType tie;
};

// The two towers' indexes are the same in every set of tables, down to the names that lack a blank.

constexpr std::initializer_list<TowerPage> LadderTowerPages{
    {"LT 1", Unclad, Impermeable, UpTo2mLift, ThroughTie},
    {"LT 1 (2)", Unclad, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LT 2", Unclad, Permeable, UpTo2mLift, ThroughTie},
    {"LT 2 (2)", Unclad, Permeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LT 3", Unclad, Impermeable, UpTo3mLift, ThroughTie},
    {"LT 3 (2)", Unclad, Impermeable, UpTo3mLift, VTieAndStructuralTransom},
    {"LT 4", Unclad, Permeable, UpTo3mLift, ThroughTie},
    {"LT 4 (2)", Unclad, Permeable, UpTo3mLift, VTieAndStructuralTransom},
    {"LT 5", DebrisNetting, Impermeable, UpTo2mLift, ThroughTieAndStructuralTransom},
    {"LT 5 (2)", DebrisNetting, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LT 6", DebrisNetting, Impermeable, UpTo3mLift, ThroughTieAndStructuralTransom},
    {"LT 6 (2)", DebrisNetting, Impermeable, UpTo3mLift, VTieAndStructuralTransom},
    {"LT 7", Sheeting, Impermeable, UpTo2mLift, ThroughTie},
    {"LT 8", Sheeting, Impermeable, UpTo3mLift, ThroughTie},
    {"LT9", Sheeting, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LT10", Sheeting, Impermeable, UpTo3mLift, VTieAndStructuralTransom},
    {"LT 11", BrickGuards, Impermeable, UpTo2mLift, ThroughTie},
    {"LT 11 (2)", BrickGuards, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LT 12", BrickGuards, Permeable, UpTo2mLift, ThroughTie},
    {"LT 12 (2)", BrickGuards, Permeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LT 13", BrickGuards, Impermeable, UpTo3mLift, ThroughTie},
    {"LT 13 (2)", BrickGuards, Impermeable, UpTo3mLift, VTieAndStructuralTransom},
    {"LT 14", BrickGuards, Permeable, UpTo3mLift, ThroughTie},
    {"LT 14 (2)", BrickGuards, Permeable, UpTo3mLift, VTieAndStructuralTransom},
};

// Unlike the ladder tower's list, this one has no pages for 3 m lifts.
constexpr std::initializer_list<TowerPage> LoadingBayPages{
    {"LB 1", Unclad, Impermeable, UpTo2mLift, ThroughTie},
    {"LB 1 (2)", Unclad, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LB 2", Unclad, Permeable, UpTo2mLift, ThroughTie},
    {"LB 2 (2)", Unclad, Permeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LB 3", DebrisNetting, Impermeable, UpTo2mLift, ThroughTieAndStructuralTransom},
    {"LB 3 (2)", DebrisNetting, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LB 4", Sheeting, Impermeable, UpTo2mLift, ThroughTie},
    {"LB5", Sheeting, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LB 6", BrickGuards, Impermeable, UpTo2mLift, ThroughTie},
    {"LB 6 (2)", BrickGuards, Impermeable, UpTo2mLift, VTieAndStructuralTransom},
    {"LB 7", BrickGuards, Permeable, UpTo2mLift, ThroughTie},
    {"LB 7 (2)", BrickGuards, Permeable, UpTo2mLift, VTieAndStructuralTransom},
};

// Keeps the order of the list and gives every page the tube and fitting frame, so a tower has one
// set of pages and not one per frame.
std::vector<SamplePage> towerPages(IndependentAddonType tower, std::initializer_list<TowerPage> index)
{
    std::vector<SamplePage> pages;
    for (const TowerPage& page : index)
        pages.push_back({page.name, tower, Frame::TubeAndFitting, page.cladding, page.facade, page.lift, page.tie});
    return pages;
}

/// Whether the design search can ask for this page.
bool isSearched(const SamplePage& page)
{
    // Where isClad() holds, only the impermeable facade remains. The tower lists follow the same
    // pattern: netting and sheeting appear there with Impermeable alone.
    if (isClad(page.cladding) && page.facade == Permeable)
        return false;
    // Sheeting keeps its pages for tube and fitting and for braced units, but not with ties to the
    // rear only.
    if (page.cladding == Sheeting && (page.frame == Frame::UnbracedUnits || page.tie == TiesToRearOnly))
        return false;
    // Through ties with a structural transom are a case of debris netting alone; with any other
    // cladding the page is dropped.
    return page.tie != ThroughTieAndStructuralTransom || page.cladding == DebrisNetting;
}

// Tries 4 claddings × 2 facades × 2 lifts × 5 ties, which is 80 combinations, and keeps those that
// pass isSearched(). The nesting of the loops sets the order of the pages, with the tie changing
// fastest.
std::vector<SamplePage> scaffoldPages(IndependentAddonType carries, Frame frame)
{
    std::vector<SamplePage> pages;
    for (const auto cladding : {Unclad, DebrisNetting, Sheeting, BrickGuards}) {
        for (const auto facade : {Impermeable, Permeable}) {
            for (const auto lift : {UpTo2mLift, UpTo3mLift}) {
                for (const auto tie :
                     {ThroughTie, VTie, VTieAndStructuralTransom, TiesToRearOnly, ThroughTieAndStructuralTransom}) {
                    // The number comes from the pages kept so far, so a rejected combination uses
                    // none up and the names run without gaps. Unclad and impermeable with 2 m
                    // lifts keeps four of its five ties as Sample 1 to 4; the fifth is rejected,
                    // and Sample 5 is the first page for 3 m lifts. Each kind of table starts
                    // again at Sample 1.
                    const SamplePage page{
                        QString("Sample %1").arg(pages.size() + 1), carries, frame, cladding, facade, lift, tie};
                    if (isSearched(page))
                        pages.push_back(page);
                }
            }
        }
    }
    return pages;
}

} // namespace

std::map<SafeHeightLookupType, std::vector<SamplePage>> samplePages()
{
    using enum IndependentAddonType;
    std::map<SafeHeightLookupType, std::vector<SamplePage>> pages{
        {SafeHeightLookupType::LadderTower, towerPages(LadderAccess, LadderTowerPages)},
        {SafeHeightLookupType::LoadingBay, towerPages(LoadingBay, LoadingBayPages)},
    };
    for (const auto carries : {None, CantileverFan, HopupBracket, CantileverPlatform}) {
        for (const auto frame : {Frame::TubeAndFitting, Frame::BracedUnits, Frame::UnbracedUnits}) {
            // transomOf() gives Prefabricated for both kinds of units, so the last argument has to
            // tell them apart: braced units pass true and unbraced ones false. Tube and fitting
            // passes true as well, but differs by its transom.
            const auto kind =
                VelkResult::GetSafeHeightLookupType(carries, transomOf(frame), frame != Frame::UnbracedUnits);
            // emplace() keeps the first entry of a key and drops a later one without notice. The 4
            // × 3 combinations must therefore give twelve different kinds, none of them a tower's,
            // to make fourteen with the two above.
            pages.emplace(kind.value(), scaffoldPages(carries, frame));
        }
    }
    return pages;
}

} // namespace lorvane
