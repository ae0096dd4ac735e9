/*
 * Builds 2000 random tied scaffolds from one fixed seed, lets the engine find their designs, and
 * holds each design on offer to rules worked out on the test's side. anyScaffold makes the input;
 * checkDesign takes one option as the critical design, follows the workflow onward and names the
 * outcome. The test gathers these names in a set and compares the whole set at the end. A run is
 * repeatable only while the random draws keep their number and order, so an extra draw changes
 * every scaffold after it.
 */
#include "Procedure/Options.h"
#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "calculations/VelkResult.h"
#include "complianceSheet/Data/Book.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

#include <QRandomGenerator>

#include <cmath>
#include <set>

using namespace lorvane;
using namespace TiedFacadeScaffoldWorkFlow;

namespace {

/// Any tied scaffold that the questions can describe.
std::shared_ptr<TiedFacadeScaffold> anyScaffold(QRandomGenerator& random)
{
    // bounded leaves out its upper limit, so 7 draws 0 to 6. The count must match the enum's
    // values, or some are never drawn.
    const auto pick = [&]<typename Enum>(Field<Enum>& field, int members) { field = Enum(random.bounded(members)); };
    const auto sometimes = [&] { return random.bounded(4) == 0; };

    const double windFactor = random.bounded(200, 410) / 10.0;
    const auto independent = sometimes() ? nullptr : scaffoldInWind(windFactor);
    std::shared_ptr<TiedFacadeScaffold> scaffold = independent;
    if (!scaffold)
        scaffold = scaffoldInWind<TiedTower>(windFactor);

    scaffold->height = 2 * random.bounded(1, 26);
    pick(scaffold->liftHeight, 2);
    pick(scaffold->boards, 7);
    pick(scaffold->usage, 4);
    pick(scaffold->transomType, 2);
    pick(scaffold->tubeMaterialType, 2);
    pick(scaffold->cladding, 4);
    if (!isClad(scaffold->cladding))
        pick(scaffold->permeability, 2);

    MainScaffoldAddOns addOns;
    // The options are asked for again on each pass because they depend on the add-ons taken so
    // far. Index 0 is never drawn.
    for (int taps = random.bounded(5); taps > 0; --taps) {
        const OptionList offered = GetUpdatedScaffoldAddOnOptions(addOns, scaffold->scaffoldType);
        const auto type = offered.at(random.bounded(1, int(offered.size()))).value.value<ScaffoldAddOnType>();
        addOns.emplace(type, MainScaffoldAddOn::create(type));
    }
    scaffold->mainScaffoldAddOns = addOns;
    // A tied tower leaves independent null, which skips both the towers and the random draw.
    if (independent && sometimes())
        chooseTowers(*independent, {LadderAccessTower::Key, LoadingBayTower::Key});
    return scaffold;
}

/// Worked out here from the guidance's rule, not asked of the engine.
double reachOf(const VelkDesignResult& design, double windFactor)
{
    if (!design.hasDoubleStandards())
        return design.safeHeight;
    // A safe height of 20 m reaches 30 m at a factor of 30.1, 35 m at exactly 30 and 40 m at
    // exactly 24.
    return design.safeHeight * (windFactor > 30 ? 1.5 : (windFactor > 24 ? 1.75 : 2));
}

int pagesExpected(const TiedFacadeScaffold& scaffold)
{
    using enum ScaffoldAddOnType;
    const auto* independent = dynamic_cast<const IndependentScaffold*>(&scaffold);
    // A pavement lift and two attached towers make 1 + 1 + 2 = 4 pages. Other add-ons count for
    // nothing here.
    return 1 + scaffold.has(PavementLift) + scaffold.has(TwoBayBridge) + scaffold.has(ThreeBayBridge)
           + scaffold.has(CantileverFan) + (independent ? int(independent->attachedTowerScaffolds->size()) : 0);
}

/// Chooses the design and checks all that follows. Gives what became of it.
QString checkDesign(const std::shared_ptr<VelkResult>& result, const OptionItem& option)
{
    const TiedFacadeScaffold& scaffold = *result->designCriteria.get();
    const auto design = option.value.value<DesignPtr>();
    EXPECT_GE(reachOf(*design, scaffold.windFactor->windFactor), scaffold.height - 1e-6);
    for (const double figure : {design->tieDuty.get(), design->tieFrequency.get(), design->LegLoad.get()})
        EXPECT_TRUE(std::isfinite(figure) && figure > 0) << figure;
    EXPECT_TRUE(option.image);

    // Routing and the book are both asked through the result, so the chosen design has to be in
    // place first.
    result->criticalResult = design;
    const ViewType next = NextView(ViewType::DesignFoundView, result);
    if (next == ViewType::DesignRequiredView)
        return "advice";
    EXPECT_EQ(dataAs<Book>(GetData(ViewType::VelkComplianceSheetView, result))->PageCount(), pagesExpected(scaffold));
    if (next == ViewType::TieFrequencyView)
        return QString("%1 ties").arg(GetTieFrequency(result).size());
    return design->hasDoubleStandards() ? "double standards" : "single standards";
}

} // namespace

TEST(Sweep, EveryDesignOfferedIsSoundAndEveryOutcomeOccurs)
{
    const ScriptedPlatform platform;
    QRandomGenerator random(13);
    std::set<QString> outcomes;
    for (int scaffold = 0; scaffold < 2000; ++scaffold) {
        SCOPED_TRACE(scaffold);
        const auto result = VelkResult::findDesigns(anyScaffold(random));
        const OptionList options = GetDesignResultOptions(result);
        outcomes.insert(options.size() < 2 ? QString("%1 designs").arg(options.size()) : "several designs");
        for (const OptionItem& option : options)
            outcomes.insert(checkDesign(result, option));
    }
    // An outcome that never occurs fails this as surely as an unexpected one.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("0 designs", "1 designs", "several designs", "single standards",
                                                        "double standards", "2 ties", "3 ties", "advice"));
}
