/*
 * Turns a view type into a ready screen through one table of builder functions. Templates make
 * most of the builders: some construct a class straight from the context, others first run a
 * question function on the context's data and wrap the result in a general view. The compliance
 * sheet has its own builder, because it takes a Book instead of a context. A type that is not in
 * the table gets UnderConstructionView.
 */
#include "views/ScreenTable.h"

#include "complianceSheet/Screen/VelkComplianceSheetView.h"
#include "views/BirdcageScaffold/BirdcageQuestions.h"
#include "views/ChimneyStackScaffold/ChimneyQuestions.h"
#include "views/CommonQuestions.h"
#include "views/FreeStandingTower/FreeStandingTowerQuestions.h"
#include "views/LiftShaftTower/LiftShaftDimensionsView.h"
#include "views/PutlogScaffold/PutlogQuestions.h"
#include "views/TiedScaffold/AddOnViews.h"
#include "views/TiedScaffold/BoardsView.h"
#include "views/TiedScaffold/DesignQuestions.h"
#include "views/TiedScaffold/TiedQuestions.h"
#include "views/TiedScaffold/TiedSliderQuestions.h"
#include "views/WindMap/WindMapOfflineView.h"
#include "views/WindMap/WindMapView.h"
#include "views/WindMap/WindQuestions.h"
#include "views/fixed/AboutView.h"
#include "views/fixed/DesignRequiredView.h"
#include "views/fixed/UnderConstructionView.h"
#include "views/fixed/WelcomeView.h"
#include "views/termsConditions/TermsConditionsAcceptView.h"
#include "views/termsConditions/TermsConditionsView.h"

#include <map>

namespace lorvane {

namespace {

using Builder = std::unique_ptr<View> (*)(const ScreenContext&);

// Class must derive from View and have a constructor that takes a ScreenContext. Each
// instantiation is a plain function, so a Builder can point to it.
template<typename Class>
std::unique_ptr<View> screen(const ScreenContext& context)
{
    return std::make_unique<Class>(context);
}

// The question is a template argument, because a Builder is a bare function pointer and cannot
// carry a captured value. The question runs when the screen is built and reads the data as it
// stands then; building the screen again asks it anew.
template<TileQuestion (*question)(const ViewData&)>
std::unique_ptr<View> tiles(const ScreenContext& context)
{
    return std::make_unique<TileQuestionView>(context, question(*context.data));
}

// The same scheme for functions that return a SliderQuestion. One that returns a TileQuestion does
// not compile here.
template<SliderQuestion (*question)(const ViewData&)>
std::unique_ptr<View> slider(const ScreenContext& context)
{
    return std::make_unique<SliderQuestionView>(context, question(*context.data));
}

/// The sheet lies below the workflows, so it knows no navigator.
std::unique_ptr<View> sheet(const ScreenContext& context)
{
    // dataAs gives null for other data, so a Book must be in place before this type is opened.
    auto view = std::make_unique<VelkComplianceSheetView>(dataAs<Book>(*context.data));
    // The lambda refers to the navigator itself and not to the context, which may be gone after
    // this call. The navigator must therefore outlive the view; the connection ends when the view
    // is destroyed.
    QObject::connect(view.get(), &VelkComplianceSheetView::startAgainWanted,
                     [&navigator = context.navigator] { navigator.popToFirstView(); });
    return view;
}

} // namespace

std::unique_ptr<View> createView(const ScreenContext& context)
{
    // Static, so the table is built on the first call and reused by later ones. A new screen needs
    // a row here. If two rows have the same key, std::map keeps the first and silently drops the
    // second.
    static const std::map<ViewType, Builder> Builders{
        {ViewType::WelcomeView, screen<WelcomeView>},
        {ViewType::TermsConditionsAcceptView, screen<TermsConditionsAcceptView>},
        {ViewType::TermsConditionsView, screen<TermsConditionsView>},
        {ViewType::AboutView, screen<AboutView>},

        // Every flow.
        {ViewType::ScaffoldTypeView, tiles<Questions::ScaffoldTypeView>},
        {ViewType::TubeMaterialView, tiles<Questions::TubeMaterialView>},
        {ViewType::VelkComplianceSheetView, sheet},

        // Tied scaffolds.
        {ViewType::ScaffoldHeightView, slider<Questions::ScaffoldHeightView>},
        {ViewType::ScaffoldLiftHeightView, tiles<Questions::ScaffoldLiftHeightView>},
        {ViewType::BoardsView, screen<BoardsView>},
        {ViewType::UsageView, tiles<Questions::UsageView>},
        {ViewType::TransomView, tiles<Questions::TransomView>},
        {ViewType::CladdingView, tiles<Questions::CladdingView>},
        {ViewType::FacadePermeabilityView, tiles<Questions::FacadePermeabilityView>},
        {ViewType::ScaffoldAddOnsView, screen<ScaffoldAddOnsView>},
        {ViewType::AddOnPavementLiftStabilisationView, tiles<Questions::AddOnPavementLiftStabilisationView>},
        {ViewType::AddonNoOfLiftSupportedForTwoBayBridge, slider<Questions::AddonNoOfLiftSupportedForTwoBayBridge>},
        {ViewType::AddonNoOfListSupportedForThreeBayBridge, slider<Questions::AddonNoOfListSupportedForThreeBayBridge>},
        {ViewType::AttachedScaffoldView, screen<AttachedScaffoldView>},

        // Their wind step.
        {ViewType::WindMapSurroundingsView, tiles<Questions::WindMapSurroundingsView>},
        {ViewType::WindMapView, screen<WindMapView>},
        {ViewType::WindMapOfflineView, screen<WindMapOfflineView>},
        {ViewType::WindMapTopographyView, tiles<Questions::WindMapTopographyView>},
        {ViewType::WindMapSeasonView, tiles<Questions::WindMapSeasonView>},

        // Their result.
        {ViewType::DesignRequiredView, screen<DesignRequiredView>},
        {ViewType::DesignFoundView, tiles<Questions::DesignFoundView>},
        {ViewType::TieFrequencyView, tiles<Questions::TieFrequencyView>},

        // The five flows without a design search.
        {ViewType::ChimneyLocationView, tiles<Questions::ChimneyLocationView>},
        {ViewType::WorkingLoadView, tiles<Questions::WorkingLoadView>},
        {ViewType::PerimeterBoardingView, tiles<Questions::PerimeterBoardingView>},
        {ViewType::StabilisationMethodView, tiles<Questions::StabilisationMethodView>},
        {ViewType::LiftShaftDimensionsView, screen<LiftShaftDimensionsView>},
        {ViewType::FreeStandingTowerLocationView, tiles<Questions::FreeStandingTowerLocationView>},
        {ViewType::FreeStandingTowerWorkingLoadView, tiles<Questions::FreeStandingTowerWorkingLoadView>},
        {ViewType::FreeStandingTowerHeightView, slider<Questions::FreeStandingTowerHeightView>},
        {ViewType::PutlogUsageView, tiles<Questions::PutlogUsageView>},
    };
    const auto found = Builders.find(context.type);
    // A type without a row leads to the under-construction screen and not to an error, so a
    // forgotten row shows only when that screen is opened.
    return found != Builders.end() ? found->second(context) : screen<UnderConstructionView>(context);
}

} // namespace lorvane
