/*
 * Writes the page of a tied independent scaffold from two sources: the scaffold record, which says
 * what the user chose, and the design, which says what was calculated for it. Each hook gathers
 * short sentences from the private getters and from the shared `Wording` functions, then passes
 * them to a base helper that places them on the page. Many getters return an empty text when their
 * sentence does not apply, so the lists of lines can be written without branches. The title,
 * results and criteria are split into parts that the tied tower page reuses with its own words.
 */
#include "complianceSheet/DataGenerators/TiedIndependentDocDataGenerator.h"

#include "Images/StandardIndependentImageHandler.h"
#include "Utilities/DictionaryExtension.h"
#include "Utilities/NumberComparer.h"
#include "Utilities/VelkMath.h"
#include "complianceSheet/DataGenerators/Wording.h"

namespace lorvane {

using namespace Wording;

TiedIndependentDocDataGenerator::TiedIndependentDocDataGenerator(
    const VelkDesignResult& design, const TiedFacadeScaffold& scaffold)
    : ScaffoldDocDataGenerator(scaffold, design)
{}

void TiedIndependentDocDataGenerator::PrepareTitle()
{
    setTitle(hasTransomUnits() ? "Independent scaffold with transom units" : "Independent scaffolding",
        description("independent"));
}

// Joins the choices into one sentence. An unclad scaffold with 2 m lifts and no transom units
// reads "A tied independent scaffold with 2 m maximum lift heights, unclad, assembled from tubes
// and fittings."
QString TiedIndependentDocDataGenerator::description(const QString& structure) const
{
    return "A tied " + structure + " scaffold with " + getLiftHeight() + " maximum lift heights, "
           + getDescriptionCladding() + ", assembled from " + getDescriptionMaterials() + ".";
}

QString TiedIndependentDocDataGenerator::getLiftHeight() const
{
    return inMetres(metres(scaffold().liftHeight));
}

QString TiedIndependentDocDataGenerator::getDescriptionCladding() const
{
    // There is no `default` label, so a compiler can warn when a new kind of cladding is not
    // handled. `Unclad` leaves the switch and reaches the return below it.
    switch (scaffold().cladding) {
    case ScaffoldCladding::BrickGuards: return "clad with brick guards";
    case ScaffoldCladding::DebrisNetting: return "clad with permeable debris-netting";
    case ScaffoldCladding::Sheeting: return "clad with sheeting";
    case ScaffoldCladding::Unclad: break;
    }
    return "unclad";
}

QString TiedIndependentDocDataGenerator::getDescriptionMaterials() const
{
    return hasTransomUnits() ? "tubes, fittings and Velk compliant prefabricated structural transom units"
                             : "tubes and fittings";
}

void TiedIndependentDocDataGenerator::PrepareImage()
{
    // The picture depends on the design as well as on the scaffold, so it must be drawn from the
    // same design as the results beside it.
    addImage(StandardIndependentImageHandler(scaffold()).getImageClass(design(), /*withStamp=*/true));
}

void TiedIndependentDocDataGenerator::PrepareResultPane()
{
    addDesignHeight();
    addMaximumLoading("One lift loaded, plus one lift 50% loaded, per façade");
    // The rakers and extra-ties texts are suffixes that bring their own leading space or full
    // stop, so the line reads correctly when they are empty. They cannot both appear, since each
    // needs a different tie duty classification.
    addResult("Ties",
        {
            tick("1 x " + tieDutyAndClass(design().tieDuty, design().tieDutyClassification) + " tie per "
                 + getTieFrequency() + " m²" + getRakers() + getExtraTies(design())),
            tick("Max. " + tieLineSpacing(scaffold().liftHeight, design().tiePattern)),
            tick("Max. " + getTieHorizontalSpacing() + " horizontal distance between vertical tie lines"),
            tick(getTopLiftTies()),
        });
}

void TiedIndependentDocDataGenerator::addDesignHeight()
{
    // The height comes first and the warnings that qualify it follow in the same block.
    addResult("Design height", Lines{tick(maximumHeight(getScaffoldHeightMaximum(scaffold())))} + GetDesignWarnings());
}

Lines TiedIndependentDocDataGenerator::GetDesignWarnings() const
{
    // Both conditions are needed. `isLedgerBraced()` is also true for every scaffold without
    // transom units, where bracing is the normal case and calls for no warning.
    return Lines{exclamation(onlyIf(hasTransomUnits() && isLedgerBraced(), "Ledger bracing must be provided"))}
           + doubleStandardWarnings(design());
}

// The caller words which lifts are loaded; the limits, leg load and warnings are the same for both
// kinds of page.
void TiedIndependentDocDataGenerator::addMaximumLoading(const QString& loadedLifts)
{
    addResult("Maximum loading",
        {
            tick(loadedLifts + " to a maximum of: " + getMaximumLoading(scaffold().usage)),
            tick(getInsideBoardLoading()),
            tick(getFoundationLoad(design().LegLoad, design().hasDoubleStandards())),
            exclamation(getAddOnLoadWarning()),
            exclamation(getFoundationLoadWarning(design().LegLoad)),
        });
}

QString TiedIndependentDocDataGenerator::getInsideBoardLoading() const
{
    // `insideBoards` gives the number of boards on the inside, so a scaffold without them gets no
    // line about loading them.
    return onlyIf(
        insideBoards(scaffold().boards) > 0, "Inside boards loaded to a maximum of 0.75 kN/m² at the working lift");
}

QString TiedIndependentDocDataGenerator::getAddOnLoadWarning() const
{
    const auto* independent = dynamic_cast<const IndependentScaffold*>(&scaffold());
    // Attached towers are read from an `IndependentScaffold`; for other tied scaffolds, the page
    // has no such warning.
    if (!independent)
        return {};
    const bool hasTower = DictionaryExtension::Count(independent->attachedTowerScaffolds.get()) > 0;
    const bool hasBridge =
        independent->has(ScaffoldAddOnType::TwoBayBridge) || independent->has(ScaffoldAddOnType::ThreeBayBridge);
    // One attached tower or one bridge of either length is enough, and several still give a single
    // warning.
    return onlyIf(hasTower || hasBridge,
        "This scaffold includes add-ons with additional leg loads stated on their Velk compliance sheets");
}

QString TiedIndependentDocDataGenerator::getTieFrequency() const
{
    // Rounded to one decimal, unlike the lengths and forces, which go through `VelkMath::round`.
    return VelkMath::oneDecimal(design().tieFrequency);
}

QString TiedIndependentDocDataGenerator::getRakers() const
{
    constexpr double GreatestRakedHeight = 6; // m
    // All five conditions must hold: very light tie duty, a height of no more than 6 m, 2 m lifts,
    // no cladding and an impermeable façade. A 6 m scaffold that meets the others gets the offer;
    // an 8 m one does not.
    return onlyIf(
        design().tieDutyClassification == TieDutyClassification::VeryLightDuty
            && NumberComparer::isLessThanOrEqual(scaffold().height, GreatestRakedHeight)
            && scaffold().liftHeight == ScaffoldLift::UpTo2mLift && scaffold().cladding == ScaffoldCladding::Unclad
            && scaffold().permeability == FacadePermeability::Impermeable,
        " (rakers may alternatively be provided at the second lift)");
}

QString TiedIndependentDocDataGenerator::getTieHorizontalSpacing() const
{
    // A vertical tie line stands at every second standard, so the distance covers two bays: with
    // 2.4 m bays it is 4.8 m.
    return inMetres(2 * design().bayLength);
}

QString TiedIndependentDocDataGenerator::getTopLiftTies() const
{
    // Empty when the top lift needs no tie. Otherwise, required ledger bracing decides which
    // standards are named, whether or not transom units are used.
    return onlyIf(design().isTopLiftTied,
        design().isLedgerBracingRequired
            ? "Tied at the top lift at ledger-braced standards"
            : "Tied at the top lift at alternate standards");
}

void TiedIndependentDocDataGenerator::PrepareLocation()
{
    // Dereferenced without a check, which relies on the rule that a tied scaffold comes with its
    // wind record. The tied tower page inherits this hook and the rule with it.
    const WindFactor& wind = *scaffold().windFactor.get();
    // The season follows from the wind record: a seasonal factor limits the stated suitability to
    // spring or summer.
    addLeft("Location",
        {plain(suitableSites(wind) + ", during " + (wind.isSeasonal() ? "spring or summer" : "any season") + ".")});
}

void TiedIndependentDocDataGenerator::PrepareAddOns()
{
    // Fetched once, because the list decides both whether the sentence about permitted features
    // appears and what it names.
    const QStringList addOns = getAddOns();
    addRight("Add-on features",
        {
            tick(GinWheel),
            tick(onlyIf(scaffold().has(ScaffoldAddOnType::HopUpBracketPlatform),
                "Hop-up brackets may be used, with one hop-up platform offset no more than 0.5 m above or below the "
                "lift")),
            tick(onlyIf(scaffold().has(ScaffoldAddOnType::CantileverPlatform),
                "One single-lift inner cantilevered platform may be used, no more than 5 boards wide supported by "
                "raking tubes")),
            plain(onlyIf(!addOns.isEmpty(), PermittedFeatures + addOns.join("; ") + ".")),
            plain(designAdvice("scaffold")),
        });
}

QStringList TiedIndependentDocDataGenerator::getAddOns() const
{
    // Null for a tied scaffold of another type. The last two entries test the pointer first, so
    // they come out empty instead of dereferencing null.
    const auto* independent = dynamic_cast<const IndependentScaffold*>(&scaffold());
    // The order here is the order on the page. A pavement lift and a loading bay give "pavement
    // lift; loading bay" once joined.
    QStringList names{
        onlyIf(scaffold().has(ScaffoldAddOnType::PavementLift), "pavement lift"),
        onlyIf(scaffold().has(ScaffoldAddOnType::TwoBayBridge), "two-bay bridge"),
        onlyIf(scaffold().has(ScaffoldAddOnType::ThreeBayBridge), "three-bay bridge"),
        onlyIf(scaffold().has(ScaffoldAddOnType::CantileverFan), "cantilevered fan"),
        onlyIf(independent && independent->has(AttachedTowerScaffoldType::LoadingBay), "loading bay"),
        onlyIf(independent && independent->has(AttachedTowerScaffoldType::LadderAccess), "ladder tower"),
    };
    // Features that are absent have left empty strings in the list. They must go before the caller
    // joins it, or the sentence would contain stray semicolons, and `isEmpty()` would be false for
    // a scaffold with no features.
    names.removeAll(QString());
    return names;
}

void TiedIndependentDocDataGenerator::PrepareCriteria()
{
    // Passes the bracing and edge protection wording that belongs to independent scaffolds; the
    // remaining criteria come from the shared column functions.
    setCriteria("To be erected as a Velk compliant tied independent scaffold as described in Velk:13 chapter 06:",
        firstCriteriaColumn(),
        secondCriteriaColumn("Façade braced in every elevation, one set per six bays",
            isLedgerBraced() ? "Ledger braced at alternate standards and at end frames" : LedgerBracingOmitted,
            "Internal edge protection provided where required"));
}

Lines TiedIndependentDocDataGenerator::firstCriteriaColumn() const
{
    // Transoms are at most 0.9 m apart for heavy duty use and 1.2 m for every other use. The bay
    // length is taken from the design, while the lift height, width, cladding and façade come from
    // the record.
    return {
        tick(getTubeMaterial(scaffold())),
        tick(getTransomType()),
        tick(getWidthText(scaffold().boards)),
        tick(maximumLiftHeight(metres(scaffold().liftHeight))),
        tick(maximumBayLength(design().bayLength)),
        tick(maximumTransomSpacing(scaffold().usage == ScaffoldUsage::HeavyDuty ? 0.9 : 1.2)),
        tick(getCladding()),
        tick("Boarded at any number of lifts"),
        tick(getFacadePermeability()),
    };
}

// The three parameters are the lines that differ between the independent and tower pages. The
// others depend on the record and the design alone.
Lines TiedIndependentDocDataGenerator::secondCriteriaColumn(
    const QString& facadeBracing, const QString& ledgerBracing, const QString& edgeProtection) const
{
    return {
        tick(facadeBracing),
        tick(ledgerBracing),
        tick(getGuardRails(scaffold().liftHeight, scaffold().cladding)),
        tick(SingleGuardRails),
        tick(edgeProtection),
        tick(getTieTubeConnections()),
        tick(getStructuralTransoms()),
        tick(getDoubleStandards(design())),
    };
}

QString TiedIndependentDocDataGenerator::getTransomType() const
{
    return onlyIf(hasTransomUnits(),
        "Velk compliant prefabricated structural transom units will be provided at every "
        "standard-to-ledger intersection");
}

QString TiedIndependentDocDataGenerator::getCladding() const
{
    // Handles the same kinds as `getDescriptionCladding`, so a new kind of cladding needs a
    // sentence in both.
    switch (scaffold().cladding) {
    case ScaffoldCladding::BrickGuards: return "Wire or plastic brick guards may be provided";
    case ScaffoldCladding::DebrisNetting:
        return "The scaffold will be fully or partially clad with high permeability debris-netting";
    case ScaffoldCladding::Sheeting: return "The scaffold will be fully or partially clad with sheeting";
    case ScaffoldCladding::Unclad: break;
    }
    return "The scaffold will not be clad with debris-netting or sheeting";
}

QString TiedIndependentDocDataGenerator::getFacadePermeability() const
{
    // Anything other than `Impermeable` is described as a façade with openings.
    return scaffold().permeability == FacadePermeability::Impermeable
               ? "Tied to an impermeable façade (no significant openings)"
               : "Tied to a permeable façade (with significant openings)";
}

QString TiedIndependentDocDataGenerator::getTieTubeConnections() const
{
    // The design decides whether ties reach the outer face. Without that, the sentence restricts
    // tie tubes to the inner face, so the two wordings are not interchangeable.
    if (design().isTieToOuterFace)
        return "Tied with tie tubes connected to the inner and outer faces of the scaffold in accordance with Velk:13 "
               "chapter 07";
    return "Tied in accordance with Velk:13 chapter 07. Tie tubes may be connected only to the inner face of the "
           "scaffold";
}

QString TiedIndependentDocDataGenerator::getStructuralTransoms() const
{
    // Transoms at every node are stated whether or not the scaffold has transom units.
    if (design().StructuralTransomUsedAt == StrcturalTransomType::EveryNode)
        return "Structural butting transoms at every ledger-to-standard intersection, except where a tie to the outer "
               "face is provided";
    // Transom units already stand at every standard-to-ledger intersection, so the narrower rule
    // for braced frames is left out when they are used. Any other design value also gives an empty
    // text.
    return onlyIf(design().StructuralTransomUsedAt == StrcturalTransomType::LedgerBracedNode && !hasTransomUnits(),
        "Structural transoms at ledger-braced frames at every lift, except where a tie to the outer face is provided");
}

} // namespace lorvane
