#pragma once

// What the design search decides, as against what the user answers.

namespace lorvane {

/// With 2 m lifts, pattern A has a line of ties at alternate lifts and pattern D at every lift.
enum class TiePattern { TieA, TieD };

enum class TieType { ThroughTie, VTie, VTieAndStructuralTransom, TiesToRearOnly, ThroughTieAndStructuralTransom };

enum class TieDutyClassification {
    None,
    VeryLightDuty,
    LightDuty,
    StandardDutyClassA,
    StandardDutyClassB,
    HeavyDuty,
    ExtraTies
};

/// Where structural transoms are used.
enum class StrcturalTransomType { None, EveryNode, LedgerBracedNode };

enum class ScaffoldBoardedLifts { PartBoarded, FullyBoarded };

/// What a table look-up or a calculation is for; `None` is the scaffold itself.
enum class IndependentAddonType {
    None,
    LoadingBay,
    LadderAccess,
    HopupBracket,
    CantileverFan,
    CantileverPlatform,
    TwoBayBridge,
    ThreeBayBridge
};

/// The kinds of safe-height table. The `Clavix` kinds are for prefabricated transoms, with or without ledger bracing.
enum class SafeHeightLookupType {
    Independent_TubeAndFitting,
    Independent_BracedClavix,
    Independent_UnbracedClavix,
    LoadingBay,
    LadderTower,
    HopupBracket_TubeAndFitting,
    HopupBracket_BracedClavix,
    HopupBracket_UnbracedClavix,
    CantileverFan_TubeAndFitting,
    CantileverFan_BracedClavix,
    CantileverFan_UnbracedClavix,
    CantileverPlatform_TubeAndFitting,
    CantileverPlatform_BracedClavix,
    CantileverPlatform_UnbracedClavix
};

} // namespace lorvane
