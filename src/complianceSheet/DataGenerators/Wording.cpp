/*
 * Turns design values and scaffold choices into the sentences that the page generators share, so
 * that a rule is worded alike wherever it appears. The functions keep no state: each builds its
 * text from its arguments, and the longer ones call the shorter ones for units, tie spacing and
 * duty names. Texts that may not apply come back empty, and those meant as suffixes start with
 * their own punctuation or space.
 */
#include "complianceSheet/DataGenerators/Wording.h"

#include "Utilities/NumberComparer.h"
#include "Utilities/VelkMath.h"
#include "model/VelkDesignResult.h"
#include "model/WindFactor.h"

#include <cmath>

namespace lorvane::Wording {

namespace {

QString getFoundationLoadLabel(bool doubleStandards)
{
    return doubleStandards ? "Combined foundation leg load (for the client)"
                           : "Foundation design leg load (for the client)";
}

QString getTieClassification(TieDutyClassification classification)
{
    using enum TieDutyClassification;
    // Class A is written without its letter, while class B keeps it. `None` has no wording and
    // gives an empty text.
    switch (classification) {
    case VeryLightDuty: return "very light duty";
    case LightDuty: return "light duty";
    case StandardDutyClassA: return "standard duty";
    case StandardDutyClassB: return "standard duty class B";
    case HeavyDuty: return "heavy duty";
    case ExtraTies: return "greater than heavy duty";
    case None: break;
    }
    return {};
}

// Both the spacing and its description rest on this one test, so they cannot contradict each
// other. Lifts of 3 m are tied at every lift whatever the pattern.
bool isTiedAtAlternateLifts(ScaffoldLift lift, TiePattern pattern)
{
    return lift == ScaffoldLift::UpTo2mLift && pattern == TiePattern::TieA;
}

QString getTieVerticalSpacing(ScaffoldLift lift, TiePattern pattern)
{
    // Pattern `TieA` with 2 m lifts gives 2 x 2 = 4 m; another pattern gives 2 m, and 3 m lifts
    // give 3 m.
    return inMetres(metres(lift) * (isTiedAtAlternateLifts(lift, pattern) ? 2 : 1));
}

QString GetLinesOfTies(ScaffoldLift lift, TiePattern pattern)
{
    return isTiedAtAlternateLifts(lift, pattern) ? "alternate lifts" : "every lift";
}

} // namespace

QString inMetres(double length)
{
    return VelkMath::round(length) + " m";
}

QString inKilonewtons(double force)
{
    return VelkMath::round(force) + " kN";
}

QString maximumHeight(const QString& height)
{
    return "Maximum height: " + height + " m to the top lift";
}

QString maximumLiftHeight(double height)
{
    return "Maximum lift height: " + inMetres(height);
}

QString maximumBayLength(double length)
{
    return "Maximum bay length: " + inMetres(length);
}

QString maximumTransomSpacing(double spacing)
{
    return "Maximum transom spacing: " + inMetres(spacing);
}

QString twoBaysLong(const VelkDesignResult& design)
{
    // The bay length comes from the design, so 2.4 m bays read as "Maximum length: 2 x 2.4 m
    // bays".
    return "Maximum length: 2 x " + inMetres(design.bayLength) + " bays";
}

QString heightToBaseRatio(const QString& times)
{
    return "Maximum height no greater than " + times + " times the minimum base dimension";
}

QString getMaximumLoading(ScaffoldUsage usage)
{
    return VelkMath::round(workingLoadOf(usage)) + " kN/m²";
}

QString getFoundationLoad(double legLoad, bool doubleStandards)
{
    return getFoundationLoadLabel(doubleStandards) + ": " + inKilonewtons(legLoad);
}

QString getFoundationLoadWarning(double legLoad)
{
    // The limit itself is allowed: a leg load of 20 kN gives no warning, one of 21 kN does.
    return onlyIf(NumberComparer::isGreaterThan(legLoad, 20),
        "Special consideration may be required as the foundation design load exceeds 20 kN");
}

Lines doubleStandardWarnings(const VelkDesignResult& design)
{
    // "See below" points to the criteria, where `getDoubleStandards` states the height, so a page
    // that shows this warning needs that line too.
    return {
        exclamation(onlyIf(design.hasDoubleStandards(), "Double standards are required (see below)")),
        exclamation(onlyIf(design.hasFootLift(), "A foot lift is required")),
    };
}

QString getDoubleStandards(const VelkDesignResult& design)
{
    const auto& doubled = design.doubleStandardDesRes.get();
    // Without a double-standard result there is no height to state, and the text is empty.
    if (!doubled)
        return {};

    constexpr double Allowance = 0.1; // m past a whole metre that does not call for the next one
    // Rounds up to whole metres after taking off the allowance: 6.05 m becomes 5.95 and reads as 6
    // m, while 6.3 m becomes 6.2 and reads as 7 m.
    const int height = static_cast<int>(std::ceil(doubled->height - Allowance));
    return "Double standards are required to a height of " + QString::number(height) + " m";
}

QString getGuardRails(ScaffoldLift lift, ScaffoldCladding cladding)
{
    // Lifts of 3 m need the third rail at every boarded lift, so this comes before the cladding is
    // looked at.
    if (lift == ScaffoldLift::UpTo3mLift)
        return "Triple guard rails and toe boards at boarded lifts";
    // Sheeting removes the option of a triple rail at the top; the other kinds of cladding and an
    // unclad scaffold keep it.
    return DoubleGuardRails + onlyIf(cladding != ScaffoldCladding::Sheeting, " (triple permitted at top)");
}

QString tieDutyAndClass(double tieDuty, TieDutyClassification classification)
{
    return inKilonewtons(tieDuty) + " (" + getTieClassification(classification) + ")";
}

QString getExtraTies(const VelkDesignResult& design)
{
    // Starts with a full stop because it continues a sentence that the caller has already written.
    return onlyIf(design.tieDutyClassification == TieDutyClassification::ExtraTies,
        ". Additional ties are required to reduce the tie duty pro-rata");
}

QString getAdditionalTies(ScaffoldLift lift, const VelkDesignResult& design, double duty)
{
    // The frequency is the area in m² that one tie serves, so a smaller figure means more ties. If
    // the plain pattern gives 16 m² and this duty allows 12.5, the text asks for 1 tie per 12.5
    // m²; if the duty allows 16 or more, it is empty.
    const double frequency = design.tieFrequencyAt(duty);
    return onlyIf(NumberComparer::isLessThan(frequency, plainTieFrequency(lift, design.bayLength)),
        "Additional ties are required: provide 1 tie per " + VelkMath::oneDecimal(frequency) + " m²");
}

QString tiedAtEndStandards(const VelkDesignResult& design)
{
    return "Tied at the end standards with " + tieDutyAndClass(design.tieDuty, design.tieDutyClassification) + " ties"
           + getExtraTies(design);
}

QString tieLineSpacing(ScaffoldLift lift, TiePattern pattern)
{
    // With 2 m lifts and pattern `TieA` this reads "4 m between tie lines (tied at alternate
    // lifts)". Callers put "Max." or "Maximum" in front.
    return getTieVerticalSpacing(lift, pattern) + " between tie lines (tied at " + GetLinesOfTies(lift, pattern) + ")";
}

Lines attachedTowerTies(ScaffoldLift lift, const VelkDesignResult& design)
{
    // Uses the same tie wording as the main tower page, but the top-lift line is advice here and
    // does not name the standards.
    return {
        tick(tiedAtEndStandards(design)),
        tick("Maximum " + tieLineSpacing(lift, design.tiePattern)),
        tick(onlyIf(design.isTopLiftTied, "The top lift should be tied")),
    };
}

QString windExposure(const WindFactor& wind)
{
    return "a wind factor of " + VelkMath::round(wind.windFactor) + " (" + wind.getWindCategory() + " wind exposure)";
}

QString suitableSites(const WindFactor& wind)
{
    // Has no closing full stop, so that a caller can go on with the season or end the sentence
    // itself.
    return "Suitable for sites with " + windExposure(wind);
}

QString designAdvice(const QString& structure)
{
    return "Design advice may be required if any add-on features not stated on this compliance sheet are attached to "
           "the "
           + structure + ".";
}

Lines ginWheelOnly()
{
    return {tick(GinWheel), plain(designAdvice("scaffold"))};
}

} // namespace lorvane::Wording
