#pragma once

namespace lorvane {

/// Names a screen. The workflows know screens only by these names.
enum class ViewType {
    WelcomeView,
    TermsConditionsAcceptView,
    TermsConditionsView,
    AboutView,
    UnderConstructionView,

    // Every flow.
    ScaffoldTypeView,
    TubeMaterialView,
    VelkComplianceSheetView,

    // Tied scaffolds.
    ScaffoldHeightView,
    ScaffoldLiftHeightView,
    BoardsView,
    UsageView,
    TransomView,
    CladdingView,
    FacadePermeabilityView,
    ScaffoldAddOnsView,
    AddOnPavementLiftStabilisationView,
    AddonNoOfLiftSupportedForTwoBayBridge,
    AddonNoOfListSupportedForThreeBayBridge,
    AttachedScaffoldView,

    // Their wind step.
    WindMapSurroundingsView,
    WindMapView,
    WindMapOfflineView,
    WindMapTopographyView,
    WindMapSeasonView,

    // Their result.
    DesignRequiredView,
    DesignFoundView,
    TieFrequencyView,

    // The five flows without a design search.
    ChimneyLocationView,
    WorkingLoadView,
    PerimeterBoardingView,
    StabilisationMethodView,
    LiftShaftDimensionsView,
    FreeStandingTowerLocationView,
    FreeStandingTowerWorkingLoadView,
    FreeStandingTowerHeightView,
    PutlogUsageView,
};

} // namespace lorvane
