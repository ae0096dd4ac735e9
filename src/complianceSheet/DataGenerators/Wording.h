#pragma once

#include "complianceSheet/DataGenerators/Lines.h"
#include "model/Enum/DesignEnumerations.h"
#include "model/Enum/Enumerations.h"

namespace lorvane {
class VelkDesignResult;
class WindFactor;
} // namespace lorvane

/// What more than one kind of page says. Lengths are in metres and forces in kN.
namespace lorvane::Wording {

constexpr auto GinWheel = "A gin wheel may be used to lift a maximum of 50 kg";
constexpr auto NotForExtremeWind =
    "Valid in the British Isles where the site wind exposure is not 'extreme' as defined in Velk:13 chapter 03.";
constexpr auto AnyLiftsBoarded = "Any number of lifts may be boarded";
constexpr auto DoubleGuardRails = "Double guard rails and toe boards at boarded lifts";
constexpr auto SingleGuardRails = "Single guard rails at unboarded lifts";
constexpr auto MayBeClad = "May be clad with sheeting or debris-netting";
constexpr auto MayNotBeClad = "May not be clad with sheeting or debris-netting";

/// "2.4 m"
QString inMetres(double length);
/// "6.1 kN"
QString inKilonewtons(double force);

// Dimensions.

/// `height` is the number alone.
QString maximumHeight(const QString& height);
QString maximumLiftHeight(double height);
QString maximumBayLength(double length);
QString maximumTransomSpacing(double spacing);
/// The length of an attached tower.
QString twoBaysLong(const VelkDesignResult& design);
/// How a free-standing scaffold's height is limited; `times` is in words.
QString heightToBaseRatio(const QString& times);

// Loads.

/// The working load of a tied scaffold or a birdcage: "2.0 kN/m²".
QString getMaximumLoading(ScaffoldUsage usage);
/// The load with its label. Doubled standards stand on one foundation, so theirs is a combined load.
QString getFoundationLoad(double legLoad, bool doubleStandards = false);
/// Empty up to 20 kN.
QString getFoundationLoadWarning(double legLoad);

// Standards and guard rails.

Lines doubleStandardWarnings(const VelkDesignResult& design);
/// Empty with single standards.
QString getDoubleStandards(const VelkDesignResult& design);
QString getGuardRails(ScaffoldLift lift, ScaffoldCladding cladding);

// Ties.

/// "6.1 kN (standard duty)"
QString tieDutyAndClass(double tieDuty, TieDutyClassification classification);
/// A further sentence where no tie is strong enough, else empty.
QString getExtraTies(const VelkDesignResult& design);
/// A duty that the search halved, or the user lowered, is safe only together with the ties that make up for it.
/// Empty if ties of `duty` at the usual places are enough.
QString getAdditionalTies(ScaffoldLift lift, const VelkDesignResult& design, double duty);
QString tiedAtEndStandards(const VelkDesignResult& design);
/// "4.0 m between tie lines (tied at alternate lifts)"
QString tieLineSpacing(ScaffoldLift lift, TiePattern pattern);
/// The whole "Ties" block of an attached tower whose own lifts are `lift`.
Lines attachedTowerTies(ScaffoldLift lift, const VelkDesignResult& design);

// The site and the add-ons.

/// "a wind factor of 26.0 (moderate wind exposure)"
QString windExposure(const WindFactor& wind);
/// The opening of the location sentence, without its end.
QString suitableSites(const WindFactor& wind);
/// `structure` is "scaffold" or "tower".
QString designAdvice(const QString& structure);
/// The whole "Add-on features" block of a scaffold that takes nothing but a gin wheel.
Lines ginWheelOnly();

} // namespace lorvane::Wording
