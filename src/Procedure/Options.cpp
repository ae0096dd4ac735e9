/*
 * Builds the options for the cladding, add-on, design and tie questions of a tied scaffold.
 * Cladding and add-ons come from fixed tables, while designs and ties are worked out from the
 * calculated result. Each option carries its value in a variant, whose type a reader of the answer
 * has to match. UpdateTieDutyAndFrequency takes a duty into a design.
 */
#include "Procedure/Options.h"

#include "Images/QuestionPictures.h"
#include "Images/StandardIndependentImageHandler.h"
#include "Images/TiedTowerImageHandler.h"
#include "Utilities/MathUtility.h"
#include "Utilities/VelkMath.h"
#include "calculations/VelkResult.h"

#include <array>

namespace lorvane::TiedFacadeScaffoldWorkFlow {

namespace {

template<typename Value>
struct Answer
{
    Value value;
    const char* title;
    const char* description;
};

// The rows are offered in this order. The array's size must equal their number, since a larger one
// would add empty rows with null texts.
constexpr std::array<Answer<ScaffoldCladding>, 4> Claddings{{
    {ScaffoldCladding::Unclad, "No cladding", "The scaffold will not be clad with sheeting or debris-netting."},
    {ScaffoldCladding::BrickGuards, "Brick guards", "The scaffold will include wire or plastic brick guards."},
    {ScaffoldCladding::DebrisNetting, "Debris-netting",
     "The scaffold will be fully or partially clad with high-permeability debris-netting."},
    {ScaffoldCladding::Sheeting, "Sheeting", "The scaffold will be fully or partially clad with impermeable sheeting."},
}};

constexpr std::array<Answer<ScaffoldAddOnType>, 7> AddOns{{
    {ScaffoldAddOnType::None, "None", "The scaffold will not include any add-ons."},
    {ScaffoldAddOnType::PavementLift, "Pavement lift",
     "A 2.5 – 2.7 m lift above the pavement level without ledger bracing to provide a pedestrian thoroughfare."},
    {ScaffoldAddOnType::TwoBayBridge, "Two-bay bridge", "A bridge supporting a two-bay opening in the scaffold."},
    {ScaffoldAddOnType::ThreeBayBridge, "Three-bay bridge", "A bridge supporting a three-bay opening in the scaffold."},
    {ScaffoldAddOnType::CantileverFan, "Cantilevered protection fan",
     "A fan intended to protect the public from falling objects."},
    {ScaffoldAddOnType::HopUpBracketPlatform, "Hop-up brackets",
     "A platform between the inner standards and the building supported by brackets."},
    {ScaffoldAddOnType::CantileverPlatform, "Cantilevered platform",
     "A platform between the inner standards and the building supported by raking scaffolding tubes and fittings."},
}};

// Bridges and the cantilevered platform rule each other out, except on a tied tower, which has a
// short list of its own. Once a two-bay bridge is chosen the platform disappears, but the
// three-bay bridge stays; once the platform is chosen both bridges disappear.
bool isOffered(ScaffoldAddOnType addOn, const MainScaffoldAddOns& chosen, ScaffoldType type)
{
    using enum ScaffoldAddOnType;
    if (type == ScaffoldType::TiedTower)
        return addOn == None || addOn == PavementLift || addOn == CantileverFan;

    const bool hasBridge = chosen.contains(TwoBayBridge) || chosen.contains(ThreeBayBridge);
    // A chosen bridge keeps both bridges on offer, even if the platform is among the chosen as
    // well.
    if (addOn == TwoBayBridge || addOn == ThreeBayBridge)
        return hasBridge || !chosen.contains(CantileverPlatform);
    return addOn != CantileverPlatform || !hasBridge;
}

QString structuralTransomsText(StrcturalTransomType usedAt)
{
    switch (usedAt) {
    case StrcturalTransomType::LedgerBracedNode: return " and structural transoms at ledger-braced frames";
    case StrcturalTransomType::EveryNode: return " and structural transoms at every frame";
    default: return {};
    }
}

// Joins fragments into one sentence, so each begins with its own space and the full stop comes
// last. A plain result reads "2.0 m bays with lines of ties at alternate lifts."
QString GetDesingResultDescription(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design)
{
    const bool hasTransomUnits = scaffold.transomType == TransomType::Prefabricated;
    // Lifts of up to 3 m count as tied at every lift whatever the pattern of the design.
    const bool isTiedAtEveryLift = scaffold.liftHeight == ScaffoldLift::UpTo3mLift || VelkResult::IsPatternD(design);

    QString text = VelkMath::oneDecimal(design.bayLength) + " m bays";
    if (design.hasDoubleStandards())
        text += " of double standards";
    text += isTiedAtEveryLift ? " with lines of ties at every lift" : " with lines of ties at alternate lifts";
    if (design.isTopLiftTied)
        text += " (top lift tied)";
    // Prefabricated transom units leave out the structural transoms here, and below they add the
    // sentence that bracing must be provided.
    if (!hasTransomUnits)
        text += structuralTransomsText(design.StructuralTransomUsedAt);
    if (!design.isLedgerBracingRequired)
        return text + ". Ledger bracing may be omitted.";
    return text + (hasTransomUnits ? ". Ledger bracing must be provided." : ".");
}

std::optional<Picture> plainDiagram(const TiedFacadeScaffold& scaffold, const VelkDesignResult& design)
{
    if (scaffold.scaffoldType == ScaffoldType::TiedTower)
        return TiedTowerImageHandler(scaffold).getImageClass(design, false);
    return StandardIndependentImageHandler(scaffold).getImageClass(design, false);
}

// The tie's class and the list of duties both compare this rounded figure with the limits, so they
// agree on a duty that lies close to one.
double toTenths(double tieDuty)
{
    return MathUtility::RoundToDigit(tieDuty, RoundToDigitType::One);
}

/// Which of the three ties on offer takes this duty.
TieDutyClassification tieFor(double tieDuty)
{
    // The limits belong to the lower class: a duty equal to one still takes the lighter tie. There
    // is no upper limit here, so everything above Class B is heavy duty.
    if (toTenths(tieDuty) <= StandardTieDuty)
        return TieDutyClassification::StandardDutyClassA;
    return toTenths(tieDuty) <= ClassBTieDuty ? TieDutyClassification::StandardDutyClassB
                                              : TieDutyClassification::HeavyDuty;
}

// Gives the design's own duty first, then the lighter ties in falling order: one below a Class B
// duty, two below a heavy one. The list is empty if the standard tie is enough, as there is no
// choice to make, and also if the duty is above the heavy limit.
std::vector<double> dutiesOnOffer(double designDuty)
{
    const double rounded = toTenths(designDuty);
    if (rounded <= StandardTieDuty || rounded > HeavyTieDuty)
        return {};
    // The duty goes in unrounded, so that the option can later be matched exactly with the
    // design's own.
    if (rounded <= ClassBTieDuty)
        return {designDuty, StandardTieDuty};
    return {designDuty, ClassBTieDuty, StandardTieDuty};
}

} // namespace

OptionList GetCladdingView(const ViewData& data)
{
    OptionList options;
    if (const auto scaffold = dataAs<TiedFacadeScaffold>(data)) {
        for (const auto& [cladding, title, description] : Claddings) {
            options.push_back({GetCladdingImages(scaffold->scaffoldType, cladding), title, description,
                               QVariant::fromValue(cladding)});
        }
    }
    return options;
}

// Has to be called again whenever the chosen set changes, because the choice decides which add-ons
// are still offered.
OptionList GetUpdatedScaffoldAddOnOptions(const MainScaffoldAddOns& chosen, ScaffoldType type)
{
    // Every type other than the tied tower shares the pictures of the independent scaffold.
    const ScaffoldType drawnAs = type == ScaffoldType::TiedTower ? type : ScaffoldType::Independent;
    OptionList options;
    for (const auto& [addOn, title, description] : AddOns) {
        if (isOffered(addOn, chosen, type)) {
            // None is not marked as chosen, even if the set contains it.
            const bool isChosen = addOn != ScaffoldAddOnType::None && chosen.contains(addOn);
            options.push_back(
                {QuestionPictures::addOn(drawnAs, addOn), title, description, QVariant::fromValue(addOn), isChosen});
        }
    }
    return options;
}

// Data without a result gives an empty list.
OptionList GetDesignResultOptions(const ViewData& data)
{
    const auto result = dataAs<VelkResult>(data);
    if (!result)
        return {};

    OptionList options;
    const TiedFacadeScaffold& scaffold = *result->designCriteria.get();
    for (const DesignPtr& design : result->designResults.get()) {
        // The size is read before the option is added, so the numbering starts at 1. The variant
        // holds the pointer, which leads back to the same design and not to a copy.
        options.push_back({plainDiagram(scaffold, *design), "Design option " + QString::number(options.size() + 1),
                           GetDesingResultDescription(scaffold, *design), QVariant::fromValue(design)});
    }
    return options;
}

OptionList GetTieFrequency(const ViewData& data)
{
    const auto result = dataAs<VelkResult>(data);
    // A missing result and a result without a critical design both end as null, and so as an empty
    // list.
    const DesignPtr design = result ? result->criticalResult.get() : nullptr;
    if (!design)
        return {};

    OptionList options;
    // The area that one tie serves is worked out for each duty. The text shows one decimal, but
    // the option's value keeps the full duty.
    for (const double duty : dutiesOnOffer(design->tieDuty)) {
        const QString description =
            QString("Provide a %1 kN tie for every %2 m² of scaffolding.")
                .arg(VelkMath::oneDecimal(duty), VelkMath::oneDecimal(design->tieFrequencyAt(duty)));
        options.push_back({QuestionPictures::tie(tieFor(duty)), GetTieFrequencyTitle(duty), description, duty});
    }
    return options;
}

QString GetTieFrequencyTitle(double tieDuty)
{
    // The title comes from the same classification as the picture, so the two cannot disagree.
    switch (tieFor(tieDuty)) {
    case TieDutyClassification::StandardDutyClassA: return "Standard duty ties";
    case TieDutyClassification::StandardDutyClassB: return "Standard duty (Class B) ties";
    default: return "Heavy duty ties";
    }
}

// Changes the design in place, so everyone who holds this pointer sees the new tie.
void UpdateTieDutyAndFrequency(double tieDuty, VelkDesignResult* design)
{
    // The comparison is exact. Choosing the first option of GetTieFrequency passes the design's
    // own duty back and leaves the design as calculated.
    if (!design || design->tieDuty == tieDuty)
        return;
    // The frequency is worked out while the design still holds its old duty. Setting the duty
    // first would let tieFrequencyAt see a design that is half changed.
    design->tieFrequency = design->tieFrequencyAt(tieDuty);
    design->tieDuty = tieDuty;
    design->tieDutyClassification = getTieDutyClassification(tieDuty);
}

} // namespace lorvane::TiedFacadeScaffoldWorkFlow
