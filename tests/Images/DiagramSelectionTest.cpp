/*
 * Checks which diagram the two image handlers pick for a design, by the picture's name, and that
 * the stamped copies carry their mark in a free corner. The listed cases go through expectNames,
 * which strips the catalogue title and compares the rest. The sweep through namesReached tries 576
 * combinations and compares the names it meets with the catalogue, so an added or dropped diagram
 * changes the counts. The stamp test leaves the handlers out and compares the pixels of the plain
 * and the stamped catalogues.
 */
#include "Images/StandardIndependentImageHandler.h"
#include "Images/TiedTowerImageHandler.h"
#include "support/Testing.h"

#include <QSet>

#include <functional>

using namespace lorvane;

namespace {

using enum TransomType;
using enum FacadePermeability;
using enum ScaffoldCladding;
using enum ScaffoldLift;
using enum SheetPictures::Standards;

constexpr bool Braced = true;
constexpr bool Unbraced = false;
constexpr auto NoSuchCladding = static_cast<ScaffoldCladding>(9);

struct Choices
{
    TransomType transom;
    bool isLedgerBraced;
    FacadePermeability facade;
    SheetPictures::Standards standards;
    ScaffoldLift lift;
    ScaffoldCladding cladding;
    // The cases that leave it out expect the 20Bays name where the name has a bay length at all.
    double bayLength = 2;
};

/// Empty for no picture.
template<typename Handler>
QString fullNameFor(const Choices& choices, bool withStamp)
{
    TiedFacadeScaffold scaffold;
    scaffold.transomType = choices.transom;
    scaffold.permeability = choices.facade;
    scaffold.liftHeight = choices.lift;
    scaffold.cladding = choices.cladding;
    // Built before the cladding is spoilt: a handler that kept a reference would meet a cladding
    // without a diagram, and the expected names would come out empty.
    const Handler handler(scaffold);
    scaffold.cladding = NoSuchCladding; // Must not reach the handler.

    VelkDesignResult design;
    design.bayLength = choices.bayLength;
    design.isLedgerBracingRequired = choices.isLedgerBraced;
    // A single standard is told by leaving the double-standard result out; a plain double one has
    // the result, with no foot lift required.
    if (choices.standards != Single)
        design.doubleStandardDesRes = DoubleStandardDesResult{.isFootLiftRequired = choices.standards != Double};
    const auto picture = handler.getImageClass(design, withStamp);
    return picture ? picture->name() : "";
}

template<typename Handler>
void expectNames(std::initializer_list<std::pair<Choices, QString>> cases)
{
    // The full name is the catalogue title, a slash and the entry name. section() keeps what
    // follows the first slash, and leaves an empty name empty.
    for (const auto& [choices, name] : cases)
        EXPECT_EQ(fullNameFor<Handler>(choices, false).section('/', 1), name);
}

// Takes the choices by value and overwrites three of them at each turn. 2 lifts, 4 claddings and 3
// bay lengths make 24 tries, and the set merges equal names.
template<typename Handler>
void addNamesOfEveryLiftCladdingAndBay(QSet<QString>& reached, Choices choices, bool withStamp)
{
    for (const auto lift : {UpTo2mLift, UpTo3mLift})
        for (const auto cladding : {Unclad, BrickGuards, DebrisNetting, Sheeting})
            for (const double bay : {1.5, 1.8, 2.0}) {
                choices.lift = lift;
                choices.cladding = cladding;
                choices.bayLength = bay;
                reached << fullNameFor<Handler>(choices, withStamp);
            }
}

template<typename Handler>
QSet<QString> namesReached(bool withStamp)
{
    QSet<QString> reached;
    // 24 combinations here, with 24 tries in each, make the 576. The lift and the cladding passed
    // on are only fillers.
    for (const auto transom : {TubeAndfitting, Prefabricated})
        for (const bool isLedgerBraced : {Braced, Unbraced})
            for (const auto facade : {Impermeable, Permeable})
                for (const auto standards : {Single, Double, DoubleWithFootLift})
                    addNamesOfEveryLiftCladdingAndBay<Handler>(
                        reached, {transom, isLedgerBraced, facade, standards, UpTo2mLift, Unclad}, withStamp);
    // Combinations without a picture give an empty name, which is no entry.
    reached.remove("");
    return reached;
}

template<typename Handler>
void expectEveryEntryReached(const DiagramCatalogue& catalogue, bool withStamp, size_t count)
{
    const QSet<QString> reached = namesReached<Handler>(withStamp);
    EXPECT_EQ(catalogue.entries.size(), count);
    // With both sizes equal and each entry found among the names, nothing outside the catalogue
    // can have been reached, as long as no two entries share a name.
    EXPECT_EQ(reached.size(), count);
    for (const auto& entry : catalogue.entries)
        EXPECT_TRUE(reached.contains(catalogue.title + '/' + entry.name)) << entry.name;
}

// right() and bottom() are the last pixels inside the area, hence the <=. A null rectangle has its
// bottom at -1, above its top at 0, so nothing is visited.
void forEachPixel(const QRect& area, const std::function<void(int x, int y)>& visit)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            visit(x, y);
    }
}

} // namespace

TEST(DiagramSelection, ATowerIsNamedAfterItsFrameFacadeStandardsLiftAndCladding)
{
    // A tube-and-fitting name leaves the bracing out. The empty names stand for choices without a
    // diagram, such as netting or sheeting on a permeable facade.
    expectNames<TiedTowerImageHandler>({
        {{Prefabricated, Braced, Impermeable, Single, UpTo2mLift, Unclad},
         "Prefab_Ledgerbraced_Impermeable_Single_2m_Unclad"},
        {{Prefabricated, Unbraced, Impermeable, Double, UpTo2mLift, DebrisNetting},
         "Prefab_Nonledgerbraced_Impermeable_DS_NoFL_2m_Netted"},
        {{TubeAndfitting, Unbraced, Impermeable, DoubleWithFootLift, UpTo3mLift, Sheeting, 1.2},
         "Tubeandfitting_Impermeable_DS_WithFL_3m_Sheeted"},
        {{TubeAndfitting, Braced, Permeable, Single, UpTo3mLift, BrickGuards},
         "Tubeandfitting_Permeable_Single_3m_Brickguard"},
        {{TubeAndfitting, Braced, Permeable, Single, UpTo2mLift, DebrisNetting}, ""},
        {{Prefabricated, Braced, Permeable, Single, UpTo2mLift, Sheeting}, ""},
        {{Prefabricated, Unbraced, Impermeable, Single, UpTo2mLift, Sheeting}, ""},
        {{TubeAndfitting, Braced, Impermeable, Single, UpTo2mLift, NoSuchCladding}, ""},
    });
}

TEST(DiagramSelection, EachFamilyOfIndependentDiagramsHasItsOwnSpelling)
{
    // Capitals count, so Unclad and UnClad, or Untied and UnTied, are different names. Under
    // netting or sheeting, a permeable facade is named Imper or not at all.
    expectNames<StandardIndependentImageHandler>({
        {{Prefabricated, Braced, Impermeable, Single, UpTo2mLift, Unclad}, "Unclad_PreFabTrm_LegBrd_2mLift"},
        {{Prefabricated, Unbraced, Permeable, Double, UpTo3mLift, Sheeting},
         "Sheeted_PreFabTrm_LegBrd_Double_3mLift_NoFL"},
        {{Prefabricated, Braced, Permeable, Single, UpTo2mLift, BrickGuards},
         "Brickguard_PreFabTrm_LegBrd_2mLift_permeable_SingleStd"},
        {{Prefabricated, Braced, Permeable, DoubleWithFootLift, UpTo2mLift, Unclad},
         "Unclad_PreFabTrm_LegBrd_2mLift_permeable_DoubleStd_FL"},
        {{Prefabricated, Unbraced, Permeable, Single, UpTo3mLift, DebrisNetting},
         "Netting_PreFabTrm_NonLegBrd_Imper_Single_3mLift"},
        {{Prefabricated, Unbraced, Impermeable, Double, UpTo3mLift, Unclad},
         "UnClad_PreFabTrm_NonLegBrd_Imper_Double_3mLift_NoFL"},
        {{Prefabricated, Unbraced, Permeable, Single, UpTo3mLift, BrickGuards},
         "Brickguard_PreFabTrm_NonLegBrd_Perm_Single_3mLift"},
        {{Prefabricated, Unbraced, Permeable, DoubleWithFootLift, UpTo2mLift, Unclad},
         "UnClad_PreFabTrm_NonLegBrd_Perm_Double_2mLift_FL"},
        {{TubeAndfitting, Unbraced, Permeable, Single, UpTo3mLift, Sheeting}, "Sheeting_Untied_3mLift_20Bays"},
        {{TubeAndfitting, Braced, Impermeable, DoubleWithFootLift, UpTo2mLift, DebrisNetting},
         "Netting_UnTied_2mLift_DoubleStd_Impermeable_FL"},
        {{TubeAndfitting, Braced, Permeable, Single, UpTo3mLift, Unclad}, "Unclad_tied_SingleStd_Perm_3mLift"},
        {{TubeAndfitting, Unbraced, Impermeable, Single, UpTo2mLift, Unclad, 1.5}, "Unclad_Untied_2mLift_15Bays"},
        {{TubeAndfitting, Braced, Permeable, Double, UpTo2mLift, BrickGuards},
         "Brickguard_tied_DoubleStd_Perm_2mLift_NoFL"},
        {{TubeAndfitting, Braced, Impermeable, Single, UpTo2mLift, NoSuchCladding}, ""},
    });
}

TEST(DiagramSelection, OnlyThePlainestIndependentScaffoldNeedsAnExactBayLength)
{
    const auto plain = [](double bayLength, SheetPictures::Standards standards = Single) {
        return Choices{TubeAndfitting, Braced, Impermeable, standards, UpTo2mLift, Unclad, bayLength};
    };
    // A hair more than 1.8 gives no diagram, though 2.4 does get the 20Bays one. With double
    // standards the name holds no bay length, so 1.2 is accepted there.
    expectNames<StandardIndependentImageHandler>({
        {plain(1.5), "Unclad_Untied_2mLift_15Bays"},
        {plain(1.8), "Unclad_Untied_2mLift_18Bays"},
        {plain(2.4), "Unclad_Untied_2mLift_20Bays"},
        {plain(1.8000001), ""},
        {plain(1.2), ""},
        {plain(1.2, Double), "Unclad_UnTied_2mLift_DoubleStd_Impermeable_NoFL"},
    });
}

TEST(DiagramSelection, EveryEntryOfEachCatalogueIsReachedAndNothingElse)
{
    expectEveryEntryReached<TiedTowerImageHandler>(TiedTowerImageAssets(), false, 102);
    expectEveryEntryReached<TiedTowerImageHandler>(TiedTowerImageAssetsWithStamp(), true, 102);
    expectEveryEntryReached<StandardIndependentImageHandler>(StandardIndependentImageAssets(), false, 118);
    expectEveryEntryReached<StandardIndependentImageHandler>(StandardIndependentImageAssetsWithStamp(), true, 118);
}

TEST(DiagramSelection, AStampedDiagramIsThePlainOneWithAMarkInAnEmptyCornerAsTallAsTheSheetsSmallestText)
{
    // The sheet screen shows a diagram in a square as wide as its column: 357 pixels at the narrowest, on a landscape
    // phone. Its smallest text is 11 pixels, and the mark's plate is half again as high as its letters.
    constexpr int Column = 357;
    // Half again as high as 11 is 16.5, less the fraction.
    constexpr int SmallestPlate = 16;
    for (const auto& [plain, stamped] :
         {std::pair{&TiedTowerImageAssets(), &TiedTowerImageAssetsWithStamp()},
          {&StandardIndependentImageAssets(), &StandardIndependentImageAssetsWithStamp()}}) {
        for (const DiagramCatalogue::Entry& entry : plain->entries) {
            const Picture picture = plain->pictureOf(entry);
            const QSize size = picture.size().scaled(Column, Column, Qt::KeepAspectRatio).toSize();
            const QImage without = picture.toImage(size);
            // The plain entry also finds the stamped picture, and both are drawn at one size,
            // since pixels are compared by place.
            const QImage with = stamped->pictureOf(entry).toImage(size);
            QRect mark;
            int drawnUnderMark = 0;
            forEachPixel(without.rect(), [&](int x, int y) {
                // A change far from the corner would stretch this box over the drawing and fail
                // the check for empty ground.
                if (with.pixel(x, y) != without.pixel(x, y))
                    mark |= QRect(x, y, 1, 1);
            });
            forEachPixel(mark, [&](int x, int y) { drawnUnderMark += qAlpha(without.pixel(x, y)) > 0 ? 1 : 0; });

            // A missing stamp fails here, with a height of 0.
            EXPECT_GE(mark.height(), SmallestPlate) << entry.name;
            // On a square of 357 the mark has to start by column 17 and reach row 339 or lower, of
            // rows 0 to 356.
            EXPECT_LE(mark.left(), size.width() / 20) << entry.name;
            EXPECT_GE(mark.bottom(), size.height() * 19 / 20) << entry.name;
            EXPECT_EQ(drawnUnderMark, 0) << entry.name;
        }
    }
}
