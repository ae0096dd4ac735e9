#pragma once

#include <QObject>

/// The answers that a user can give. They are registered with Qt, so a QVariant that holds one knows its name.
/// What each member stands for in numbers and words is in EnumData.h.
namespace lorvane {
Q_NAMESPACE

enum class ScaffoldType { Independent, Birdcage, FreeStandingTower, TiedTower, ChimneyStack, Putlog, LiftShaft };
Q_ENUM_NS(ScaffoldType)

/// Wall thickness in mm and strength in N/mm²: the standard tube, and the thin high-tensile one.
enum class TubeMaterialType { Steel4mm235, Steel3_2mm355 };
Q_ENUM_NS(TubeMaterialType)

enum class ScaffoldUsage { VeryLightDuty, LightDuty, GeneralPurpose, HeavyDuty };
Q_ENUM_NS(ScaffoldUsage)

// Tied scaffolds.

enum class ScaffoldLift { UpTo2mLift, UpTo3mLift };
Q_ENUM_NS(ScaffoldLift)

/// Main boards, plus inside boards between the inner standards and the building.
enum class ScaffoldBoards { Three, Four, FourPlusOne, FourPlusTwo, Five, FivePlusOne, FivePlusTwo };
Q_ENUM_NS(ScaffoldBoards)

enum class TransomType { TubeAndfitting, Prefabricated };
Q_ENUM_NS(TransomType)

enum class ScaffoldCladding { Unclad, DebrisNetting, Sheeting, BrickGuards };
Q_ENUM_NS(ScaffoldCladding)

enum class FacadePermeability { Impermeable, Permeable };
Q_ENUM_NS(FacadePermeability)

enum class AnchorType { A, B, D, E };
Q_ENUM_NS(AnchorType)

/// `None` is the answer that clears every add-on.
enum class ScaffoldAddOnType {
    None,
    TwoBayBridge,
    ThreeBayBridge,
    PavementLift,
    CantileverFan,
    HopUpBracketPlatform,
    CantileverPlatform
};
Q_ENUM_NS(ScaffoldAddOnType)

/// `None` is the answer that clears every tower.
enum class AttachedTowerScaffoldType { None, LoadingBay, LadderAccess };
Q_ENUM_NS(AttachedTowerScaffoldType)

enum class PavementLiftStabilisation { PlanBracingAtPavLift, TiedPavLift, TiesSecondLiftOfRedHeight };
Q_ENUM_NS(PavementLiftStabilisation)

// The other scaffolds.

enum class ChimneyLocationType { RidgeChimney, EavesChimney, GableEnd };
Q_ENUM_NS(ChimneyLocationType)

/// Where a free-standing tower stands.
enum class Location { Internal, External };
Q_ENUM_NS(Location)

enum class PerimeterBoardingType { TopLiftBoarded, TopLiftAndPerimeterBoarded };
Q_ENUM_NS(PerimeterBoardingType)

enum class StabilisationMethodType { Tied, SecurelyButted, FreeStanding, FreeStandingInOneDirection };
Q_ENUM_NS(StabilisationMethodType)

// The wind.

enum class WindSiteSurroundings { City, Woodland, Country, Sea };
Q_ENUM_NS(WindSiteSurroundings)

enum class Season { Spring, Summer, Autumn, Winter };
Q_ENUM_NS(Season)

enum class WindZone { Red, Orange, Yellow, Green };
Q_ENUM_NS(WindZone)

enum class WindTopography { Flat, ModerateHill, ModerateCliff, SteepHill, SteepCliff };
Q_ENUM_NS(WindTopography)

} // namespace lorvane
