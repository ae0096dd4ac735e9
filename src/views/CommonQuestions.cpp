/*
 * Holds the question that starts a flow and the one on tube material. Tapping a scaffold type
 * makes a new record of the matching class, puts it in the screen's data and moves on, so the next
 * screens work from that object. The tube question fills a field of the Scaffold base, and so fits
 * every class that newRecord can make.
 */
#include "views/CommonQuestions.h"

#include "Images/QuestionPictures.h"
#include "Procedure/Options.h"
#include "model/BirdcageScaffold.h"
#include "model/ChimneyStackScaffolding.h"
#include "model/FreeStandingTower.h"
#include "model/LiftShaftTower.h"
#include "model/PutlogScaffold.h"

#include <stdexcept>

namespace lorvane::Questions {

namespace {

// The class must match the enumerator, since later screens cast the data to it. An enumerator
// without a case ends in the null return, and startScaffold then throws.
std::shared_ptr<Scaffold> newRecord(ScaffoldType type)
{
    switch (type) {
    case ScaffoldType::Independent: return std::make_shared<IndependentScaffold>();
    case ScaffoldType::TiedTower: return std::make_shared<TiedTower>();
    case ScaffoldType::FreeStandingTower: return std::make_shared<FreeStandingTower>();
    case ScaffoldType::LiftShaft: return std::make_shared<LiftShaftTower>();
    case ScaffoldType::ChimneyStack: return std::make_shared<ChimneyStackScaffolding>();
    case ScaffoldType::Putlog: return std::make_shared<PutlogScaffold>();
    case ScaffoldType::Birdcage: return std::make_shared<BirdcageScaffold>();
    }
    return nullptr;
}

/// Each tap starts afresh: only the company name passes to the new record.
void startScaffold(Screen& screen, const QVariant& value)
{
    const auto type = value.value<ScaffoldType>();
    const std::shared_ptr<Scaffold> record = newRecord(type);
    // Catches both a type without a case and a class whose own scaffoldType differs from the
    // tapped one, before the old record is replaced.
    if (!record || record->scaffoldType != type)
        throw std::logic_error("Error in preparation of Scaffold.");

    // If the data holds no Scaffold yet, the cast gives null and the new record keeps its own
    // company name.
    if (const auto earlier = screen.record<Scaffold>())
        record->customerCompany = earlier->customerCompany;
    // Must come before moveOn, which hands on the screen's data. It also changes the data in the
    // stack entry, so a return to this screen finds the new record.
    screen.setViewData(record);
    screen.moveOn();
}

} // namespace

TileQuestion ScaffoldTypeView(const ViewData& /*data*/)
{
    using Type = ScaffoldType;
    // Has its own action in place of writesTo, because another type needs an object of another
    // class, not a changed field.
    return {
        .title = "Select the scaffold type",
        .listOptions = optionsOf<Type>(
            QuestionPictures::scaffoldType,
            {
                {Type::Independent, "Independent scaffold",
                 "Two rows of standards along a façade, tied to the building."},
                {Type::TiedTower, "Tied tower", "A working tower against a wall, tied to the building."},
                {Type::FreeStandingTower, "Free-standing tower",
                 "A stationary tower without ties, indoors or outdoors."},
                {Type::LiftShaft, "Lift shaft tower", "A tower butted on all sides inside an enclosed lift shaft."},
                {Type::ChimneyStack, "Chimney stack scaffold",
                 "For reaching a chimney at the ridge, the eaves or a gable end."},
                {Type::Putlog, "Putlog scaffold",
                 "One row of standards, with putlogs set in the wall. Up to 6.0 m high."},
                {Type::Birdcage, "Birdcage scaffold",
                 "An indoor grid of standards under one large deck. Up to 10.5 m high."},
            }),
        .nextView = startScaffold,
        .backLeadsHome = true,
    };
}

TileQuestion TubeMaterialView(const ViewData& /*data*/)
{
    using enum TubeMaterialType;
    return {
        "Select the tube material",
        optionsOf<TubeMaterialType>(
            TiedFacadeScaffoldWorkFlow::GetTubeMaterialImage,
            {
                {Steel4mm235, "Standard steel tube",
                 "Ordinary scaffold tube with a 4.0 mm wall and a strength of 235 N/mm²."},
                {Steel3_2mm355, "High-tensile steel tube",
                 "Lighter galvanised tube with a 3.2 mm wall and a strength of at least 355 N/mm²."},
            }),
        writesTo<TubeMaterialType>(&Scaffold::tubeMaterialType, &Screen::moveOn),
    };
}

} // namespace lorvane::Questions
