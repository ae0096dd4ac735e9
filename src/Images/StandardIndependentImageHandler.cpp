/*
 * Finds the diagram of a tied independent scaffold by spelling its name and looking that name up
 * in a catalogue. Six families of name templates, one for each pair of frame and façade, feed both
 * sides: entries() spells out every name a catalogue holds, and getImageClass() spells the one
 * that a design asks for. Both go through nameOf(), so a change of spelling there or in the table
 * reaches both at once. The stamped and plain catalogues hold the same entries, each built on its
 * first use.
 */
#include "Images/StandardIndependentImageHandler.h"

#include <algorithm>
#include <map>

namespace lorvane {

namespace {

using Frame = Diagram::Frame;
using Standards = Diagram::Standards;
using enum Diagram::Frame;
using enum FacadePermeability;
using enum ScaffoldCladding;

/// How the diagrams of one frame before one façade are named. The spelling varies from family to family.
struct Family
{
    Frame frame;
    FacadePermeability facade;
    // A template for nameOf() to fill in. It may leave a placeholder out, and then the name does
    // not tell those diagrams apart: {bay} stands just in the first family's template for single
    // standards.
    const char* singleStandards;
    const char* doubleStandards;
    /// Those that have pictures, in the catalogue's order.
    std::vector<std::pair<ScaffoldCladding, const char*>> claddings;
};

/// In the catalogue's order.
const std::vector<Family>& families()
{
    static const std::vector<Family> all{
        {TubeAndFitting,
         Impermeable,
         "{cladding}_Untied_{lift}_{bay}",
         "{cladding}_UnTied_{lift}_DoubleStd_Impermeable_{foot}",
         {{BrickGuards, "Brickguard"}, {DebrisNetting, "Netting"}, {Sheeting, "Sheeting"}, {Unclad, "Unclad"}}},
        {TubeAndFitting,
         Permeable,
         "{cladding}_tied_SingleStd_Perm_{lift}",
         "{cladding}_tied_DoubleStd_Perm_{lift}_{foot}",
         {{Unclad, "Unclad"}, {BrickGuards, "Brickguard"}}},
        {PrefabNonLedgerBraced,
         Impermeable,
         "{cladding}_PreFabTrm_NonLegBrd_Imper_Single_{lift}",
         "{cladding}_PreFabTrm_NonLegBrd_Imper_Double_{lift}_{foot}",
         {{BrickGuards, "Brickguard"}, {DebrisNetting, "Netting"}, {Unclad, "UnClad"}}},
        {PrefabNonLedgerBraced,
         Permeable,
         "{cladding}_PreFabTrm_NonLegBrd_Perm_Single_{lift}",
         "{cladding}_PreFabTrm_NonLegBrd_Perm_Double_{lift}_{foot}",
         {{BrickGuards, "Brickguard"}, {Unclad, "UnClad"}}},
        {PrefabLedgerBraced,
         Impermeable,
         "{cladding}_PreFabTrm_LegBrd_{lift}",
         "{cladding}_PreFabTrm_LegBrd_Double_{lift}_{foot}",
         {{BrickGuards, "Brickguard"}, {DebrisNetting, "Netting"}, {Sheeting, "Sheeted"}, {Unclad, "Unclad"}}},
        {PrefabLedgerBraced,
         Permeable,
         "{cladding}_PreFabTrm_LegBrd_{lift}_permeable_SingleStd",
         "{cladding}_PreFabTrm_LegBrd_{lift}_permeable_DoubleStd_{foot}",
         {{BrickGuards, "Brickguard"}, {Unclad, "Unclad"}}},
    };
    return all;
}

/// Looked up exactly: designs take their bay lengths from the same constants.
const std::map<double, const char*>& bayWords()
{
    // The map runs in rising order of bay length, and add() relies on that to keep the 2 m
    // diagram.
    static const std::map<double, const char*> words{{1.5, "15Bays"}, {1.8, "18Bays"}, {2.0, "20Bays"}};
    return words;
}

/// A word that is not known stays in braces, which makes a name that no catalogue holds.
QString nameOf(const Family& family, const Diagram& diagram)
{
    // Unclad tube and fitting before an impermeable façade, with single standards, 2 m lifts and
    // 1.8 m bays, gives "Unclad_Untied_2mLift_18Bays".
    QString name = diagram.standards == Standards::Single ? family.singleStandards : family.doubleStandards;
    // A cladding that the family does not list, such as sheeting on a prefabricated frame without
    // ledger bracing, matches nothing here, so the lookup finds no picture.
    for (const auto& [cladding, word] : family.claddings) {
        if (cladding == diagram.cladding)
            name.replace("{cladding}", word);
    }
    for (const auto& [bayLength, word] : bayWords()) {
        if (bayLength == diagram.bayLength)
            name.replace("{bay}", word);
    }
    // Replacing a placeholder that the template lacks changes nothing, so {foot} needs no test for
    // single standards.
    return name.replace("{lift}", diagram.lift == ScaffoldLift::UpTo2mLift ? "2mLift" : "3mLift")
        .replace("{foot}", diagram.standards == Standards::DoubleWithFootLift ? "FL" : "NoFL");
}

using Entries = std::vector<DiagramCatalogue::Entry>;

/// Cladding by cladding, each with these standards.
void add(Entries& all, const Family& family, std::initializer_list<Standards> standardsInTurn)
{
    for (const auto& cladding : family.claddings)
        for (const Standards standards : standardsInTurn)
            for (const auto lift : {ScaffoldLift::UpTo2mLift, ScaffoldLift::UpTo3mLift})
                for (const auto& bay : bayWords()) {
                    const Diagram diagram{family.frame, family.facade, standards, lift, cladding.first, bay.first};
                    // Bay lengths must stay the innermost loop, since a name is compared with the
                    // last entry alone. Without {bay} in the template, 1.5, 1.8 and 2 m give the
                    // same name three times running; each replaces the one before, and the 2 m
                    // diagram is left.
                    const QString name = nameOf(family, diagram);
                    // A name that says nothing of the bay length is drawn with the longest.
                    if (!all.empty() && all.back().name == name)
                        all.pop_back();
                    all.push_back({name, diagram});
                }
}

Entries entries()
{
    using enum SheetPictures::Standards;
    Entries all;
    for (const Family& family : families()) {
        // How the standards are shared out among calls of add() sets the order of the entries. One
        // call for each runs through all claddings before the next standards; one call with
        // several gives each cladding all of them in turn.
        if (family.frame != TubeAndFitting) {
            for (const Standards standards : {Single, DoubleWithFootLift, Double})
                add(all, family, {standards});
        } else if (family.facade == Impermeable) {
            add(all, family, {Single});
            add(all, family, {DoubleWithFootLift, Double});
        } else {
            add(all, family, {Single, DoubleWithFootLift, Double});
        }
    }
    return all;
}

} // namespace

const DiagramCatalogue& StandardIndependentImageAssets()
{
    static const DiagramCatalogue catalogue{"StandardIndependentImageAssets", ScaffoldType::Independent, false,
                                            entries()};
    return catalogue;
}

const DiagramCatalogue& StandardIndependentImageAssetsWithStamp()
{
    static const DiagramCatalogue catalogue{"StandardIndependentImageAssetsWithStamp", ScaffoldType::Independent, true,
                                            entries()};
    return catalogue;
}

StandardIndependentImageHandler::StandardIndependentImageHandler(const TiedFacadeScaffold& scaffold)
    : _transomType(scaffold.transomType), _liftHeight(scaffold.liftHeight), _permeability(scaffold.permeability),
      _cladding(scaffold.cladding)
{}

std::optional<Picture> StandardIndependentImageHandler::getImageClass(const VelkDesignResult& designResult,
                                                                      bool withStamp) const
{
    const double bayLength = designResult.bayLength;
    // Sheeting counts as ledger braced whatever the design says, because the family without ledger
    // bracing has no sheeted picture. Cladding likewise overrides a permeable façade. A
    // tube-and-fitting scaffold keeps its frame either way.
    const Diagram diagram{
        .frame = Diagram::frameOf(_transomType, designResult.isLedgerBracingRequired || _cladding == Sheeting),
        .facade = isClad(_cladding) || _permeability == Impermeable ? Impermeable : Permeable,
        .standards = Diagram::standardsOf(designResult),
        .lift = _liftHeight,
        .cladding = _cladding,
        .bayLength = bayLength == 2.4 ? 2 : bayLength, // There are no pictures of 2.4 m bays.
    };
    // The search cannot fail, so the result is dereferenced unchecked below: the families cover
    // all three frames before both façades. A new frame needs two new families.
    const auto family = std::ranges::find_if(families(), [&](const Family& candidate) {
        return candidate.frame == diagram.frame && candidate.facade == diagram.facade;
    });
    return (withStamp ? StandardIndependentImageAssetsWithStamp() : StandardIndependentImageAssets())
        .find(nameOf(*family, diagram));
}

} // namespace lorvane
