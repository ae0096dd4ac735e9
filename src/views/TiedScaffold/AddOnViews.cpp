/*
 * Runs the two screens where several add-ons can be picked. A tap goes to itemClicked, which
 * changes the screen's own map. Next, or a tap on None, goes to nextView, which assigns that map
 * to the record and moves on with a copy.
 */
#include "views/TiedScaffold/AddOnViews.h"

#include "Images/QuestionPictures.h"
#include "Procedure/Options.h"
#include "Utilities/DictionaryExtension.h"
#include "components/Footer.h"
#include "components/Label.h"
#include "components/PushButton.h"
#include "views/TileQuestion.h"

#include <QLayout>

namespace lorvane {

using TiedFacadeScaffoldWorkFlow::GetUpdatedScaffoldAddOnOptions;

namespace {

/// Toggles one kind, or clears them all for `None`.
template<typename Kind, typename Record>
void UpdateSelectedList(std::map<Kind, std::shared_ptr<Record>>& chosen, Kind kind)
{
    // None is never added as a key; it only empties the map. erase returns the number of entries
    // removed: 1 means that the kind was chosen and is now off, 0 that it has to be added.
    if (kind == Kind::None)
        chosen.clear();
    else if (chosen.erase(kind) == 0)
        chosen.emplace(kind, Record::create(kind));
}

OptionList towerOptions(const IndependentScaffold& scaffold)
{
    using enum AttachedTowerScaffoldType;
    OptionList options = optionsOf<AttachedTowerScaffoldType>(
        QuestionPictures::attachedTower,
        {
            {None, "None", "The scaffold will not include any add-on towers."},
            {LadderAccess, "Ladder-access tower", "The scaffold will be accessed via external ladder towers."},
            {LoadingBay, "Loading bay", "A loading bay will be provided for the storage of materials."},
        });
    // pop_back takes off LoadingBay, so that row must stay last in the list above. HeavyDuty keeps
    // all three tiles, LightDuty gets two.
    if (scaffold.usage != ScaffoldUsage::GeneralPurpose && scaffold.usage != ScaffoldUsage::HeavyDuty)
        options.pop_back();
    for (OptionItem& option : options)
        option.IsHighlight = scaffold.has(option.value.value<AttachedTowerScaffoldType>());
    return options;
}

} // namespace

MultiSelectView::MultiSelectView(const ScreenContext& context, QString title) : TileView(context, std::move(title), {})
{
    auto* next = new PushButton("Next", Styles::next);
    // nextView is pure virtual here, but a click comes after construction and so reaches the
    // subclass's version.
    connect(next, &PushButton::clicked, this, &MultiSelectView::nextView);
    layout()->addWidget(new Footer(new Label("Tap each one that applies."), next));
    setForwardButton(next);
}

// The scaffold must stay declared before the working map, which is filled from it.
ScaffoldAddOnsView::ScaffoldAddOnsView(const ScreenContext& context)
    : MultiSelectView(context, "Select add-ons"), _scaffold(record<TiedFacadeScaffold>()),
      _scaffoldAddOns(DictionaryExtension::Clone(_scaffold->mainScaffoldAddOns.get()))
{
    setListOptions(GetUpdatedScaffoldAddOnOptions(_scaffoldAddOns, _scaffold->scaffoldType));
}

void ScaffoldAddOnsView::itemClicked(const QVariant& value)
{
    const auto kind = value.value<ScaffoldAddOnType>();
    UpdateSelectedList(_scaffoldAddOns, kind);
    // The map is already empty for None, so nextView stores no add-ons. For other kinds the
    // options are worked out again, as they depend on the map.
    if (kind == ScaffoldAddOnType::None)
        nextView();
    else
        setListOptions(GetUpdatedScaffoldAddOnOptions(_scaffoldAddOns, _scaffold->scaffoldType), value);
}

void ScaffoldAddOnsView::nextView()
{
    _scaffold->mainScaffoldAddOns = _scaffoldAddOns;
    moveOnWithCopy();
}

AttachedScaffoldView::AttachedScaffoldView(const ScreenContext& context)
    : MultiSelectView(context, "Select add-on towers"), _scaffold(record<IndependentScaffold>()),
      _attachedTowerScaffolds(DictionaryExtension::Clone(_scaffold->attachedTowerScaffolds.get()))
{
    setListOptions(towerOptions(*_scaffold));
}

void AttachedScaffoldView::itemClicked(const QVariant& value)
{
    const auto kind = value.value<AttachedTowerScaffoldType>();
    UpdateSelectedList(_attachedTowerScaffolds, kind);
    if (kind == AttachedTowerScaffoldType::None)
        nextView();
}

void AttachedScaffoldView::nextView()
{
    // Assigned before moving on, so that the copy made for the next screen holds the choice.
    _scaffold->attachedTowerScaffolds = _attachedTowerScaffolds;
    moveOnWithCopy();
}

} // namespace lorvane
