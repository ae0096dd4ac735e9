/*
 * Defines each workflow as a pair of functions, one that picks the next view and one that prepares
 * the data for it. The answers pass on unchanged from question to question, until the compliance
 * sheet comes next and the record is turned into a book of one page.
 */
#include "Procedure/OnePageWorkflows.h"

#include "complianceSheet/Data/Book.h"
#include "complianceSheet/DataGenerators/BirdcageDocDataGenerator.h"
#include "complianceSheet/DataGenerators/ChimneyStackDocDataGenerator.h"
#include "complianceSheet/DataGenerators/FreeStandingTowerDocDataGenerator.h"
#include "complianceSheet/DataGenerators/LiftShaftTowerDocDataGenerator.h"
#include "complianceSheet/DataGenerators/PutlogDocDataGenerator.h"

namespace lorvane {

using enum ViewType;

namespace {

// The template arguments are the questions in the order they are asked. For putlogs the steps are
// scaffold type, usage, tube material and sheet.
template<ViewType... ownQuestions>
ViewType asking(ViewType current, const ViewData& /*data*/)
{
    return stepAfter(current, {ScaffoldTypeView, ownQuestions..., TubeMaterialView, VelkComplianceSheetView});
}

// Data that does not hold this kind of record is handed on as it came, even when the sheet is
// next.
template<typename Record, typename Generator>
ViewData writing(ViewType next, const ViewData& data)
{
    const auto record = dataAs<Record>(data);
    if (next != VelkComplianceSheetView || !record)
        return data;
    auto book = std::make_shared<Book>();
    book->addPage(Generator(*record));
    return book;
}

// The location is read anew at each step, and anything but an internal tower takes the exterior
// branch. That includes data without a tower, which writing then returns unchanged.
ViewData writingTowerPage(ViewType next, const ViewData& data)
{
    const auto tower = dataAs<FreeStandingTower>(data);
    return tower && tower->location == Location::Internal
               ? writing<FreeStandingTower, InteriorFreeStandingTowerDocDataGenerator>(next, data)
               : writing<FreeStandingTower, ExteriorFreeStandingTowerDocDataGenerator>(next, data);
}

} // namespace

const Workflow ChimneyStackWorkflow::workflow{
    .NextView = asking<ChimneyLocationView>,
    .GetData = writing<ChimneyStackScaffolding, ChimneyStackDocDataGenerator>,
};

const Workflow BirdcageWorkflow::workflow{
    .NextView = asking<WorkingLoadView, PerimeterBoardingView, StabilisationMethodView>,
    .GetData = writing<BirdcageScaffold, BirdcageDocDataGenerator>,
};

const Workflow LiftShaftWorkflow::workflow{
    .NextView = asking<LiftShaftDimensionsView>,
    .GetData = writing<LiftShaftTower, LiftShaftTowerDocDataGenerator>,
};

const Workflow FreeStandingTowersWorkflow::workflow{
    .NextView = asking<FreeStandingTowerLocationView, FreeStandingTowerWorkingLoadView, FreeStandingTowerHeightView>,
    .GetData = writingTowerPage,
};

const Workflow PutlogWorkflow::workflow{
    .NextView = asking<PutlogUsageView>,
    .GetData = writing<PutlogScaffold, PutlogDocDataGenerator>,
};

} // namespace lorvane
