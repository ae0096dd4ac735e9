/*
 * Writes the page of a tied tower by replacing five hooks of the independent scaffold's page. The
 * location hook is inherited unchanged, and the design height, loading and criteria columns are
 * reused with wording that suits a tower. Ties are described differently, as a tower is tied at
 * its end standards instead of along a façade.
 */
#include "complianceSheet/DataGenerators/TiedTowerDocDataGenerator.h"

#include "Images/TiedTowerImageHandler.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

void TiedTowerDocDataGenerator::PrepareTitle()
{
    setTitle(hasTransomUnits() ? "Tied tower with transom units" : "Tied tower", description("tower"));
}

void TiedTowerDocDataGenerator::PrepareImage()
{
    addImage(TiedTowerImageHandler(scaffold()).getImageClass(design(), /*withStamp=*/true));
}

void TiedTowerDocDataGenerator::PrepareResultPane()
{
    addDesignHeight();
    // Leaves out "per façade", which the independent scaffold's page adds to the same phrase.
    addMaximumLoading("One lift loaded, plus one lift 50% loaded");
    // The first line states the tie duty and the second warns when that duty calls for more ties
    // than the plain pattern gives. Both must use the same design, or the warning would not match
    // the duty above it.
    addResult("Ties",
        {
            tick(tiedAtEndStandards(design())),
            exclamation(getAdditionalTies(scaffold().liftHeight, design(), design().tieDuty)),
            tick("Maximum " + tieLineSpacing(scaffold().liftHeight, design().tiePattern)),
            tick(onlyIf(design().isTopLiftTied, "Tied at the top lift at both standards")),
        });
}

void TiedTowerDocDataGenerator::PrepareAddOns()
{
    const bool hasPavementLift = scaffold().has(ScaffoldAddOnType::PavementLift);
    const bool hasFan = scaffold().has(ScaffoldAddOnType::CantileverFan);
    // The introduction appears when either feature is present, and each feature then has its own
    // tick, where the independent page joins the names into one sentence.
    addRight("Add-on features",
        {
            tick(GinWheel),
            plain(onlyIf(hasPavementLift || hasFan, PermittedFeatures)),
            tick(onlyIf(hasPavementLift, "Pavement lift")),
            tick(onlyIf(hasFan, "Cantilevered fan")),
            plain(designAdvice("scaffold")),
        });
}

void TiedTowerDocDataGenerator::PrepareCriteria()
{
    // Bracing is stated for every lift and both ends here, not per set of bays and alternate
    // standards.
    setCriteria("To be erected as a Velk compliant tied tower scaffold as described in Velk:13 chapter 15:",
        firstCriteriaColumn(),
        secondCriteriaColumn("Façade braced at every lift",
            isLedgerBraced() ? "Ledger braced at both ends" : LedgerBracingOmitted,
            "Internal edge protection provided where required by the risk assessment"));
}

} // namespace lorvane
