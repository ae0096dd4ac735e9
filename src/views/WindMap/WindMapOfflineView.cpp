#include "views/WindMap/WindMapOfflineView.h"

#include "Images/WindPictures.h"
#include "components/Container.h"
#include "components/Label.h"
#include "components/SwatchButton.h"
#include "components/ZoomablePicture.h"
#include "model/TiedFacadeScaffold.h"

#include <QGridLayout>
#include <QKeyEvent>

#include <array>
#include <map>

namespace lorvane {

namespace {

using enum WindZone;
using Theme::Gap;

struct Entry
{
    const char* text;
    WindZone zone;
};

/// From the calmest to the windiest.
constexpr std::array<Entry, 4> Zones{{{"Green", Green}, {"Yellow", Yellow}, {"Orange", Orange}, {"Red", Red}}};

/// The zones make one row, and the cities four more, with every column in alphabetical order.
constexpr int Columns = 4;
constexpr std::array<Entry, 16> Cities{{
    // clang-format off
    {"Belfast", Yellow},   {"Birmingham", Green}, {"Bristol", Green},    {"Cambridge", Green},
    {"Edinburgh", Yellow}, {"Cardiff", Green},    {"Hull", Green},       {"Glasgow", Yellow},
    {"Leeds", Green},      {"Leicester", Green},  {"Liverpool", Green},  {"London", Green},
    {"Manchester", Green}, {"Norwich", Green},    {"Nottingham", Green}, {"Southampton", Green},
    // clang-format on
}};

constexpr int ButtonGap = 4;
constexpr int WidestChoices = 680;

} // namespace

WindMapOfflineView::WindMapOfflineView(const ScreenContext& context) : Screen(context, "Select the site wind exposure")
{
    auto* map = new ZoomablePicture(WindPictures::windZoneMap());
    map->setAccessibleName("Map of the wind zones");
    map->takeZoomGesturesOf(this);
    auto* card = new Container(Styles::white3d);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(Gap / 2, Gap / 2, Gap / 2, Gap / 2);
    cardLayout->addWidget(map);

    auto* hint = new Label("Tap the colour that covers your site, or the city that it is in. Pinch the map, or scroll "
                           "with Ctrl held, to zoom it.",
                           TextStyle::smallText);
    auto* choices = new QWidget(this);
    auto* column = new QVBoxLayout(choices);
    column->setContentsMargins({});
    column->setSpacing(Gap);
    column->addStretch();
    column->addWidget(new Label("This map is indicative. If in doubt, take the windier zone.", TextStyle::strongText));
    column->addLayout(makeZoneButtons());
    column->addLayout(makeCityEntries());
    column->addWidget(hint);
    column->addStretch();

    auto* parts = new QHBoxLayout(this);
    parts->setContentsMargins(Gap, Gap, Gap, Gap);
    parts->setSpacing(Gap);
    parts->setSizeConstraint(QLayout::SetNoConstraint);
    parts->addWidget(card, 1);
    parts->addWidget(choices);
    connect(this, &View::orientationChanged, this, [=](bool portrait) {
        parts->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        parts->setStretchFactor(choices, portrait ? 0 : 1);
        choices->setMaximumWidth(portrait ? QWIDGETSIZE_MAX : WidestChoices);
        hint->setVisible(!portrait);
    });
}

QLayout* WindMapOfflineView::makeZoneButtons()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(ButtonGap);
    for (const auto& [text, zone] : Zones) {
        auto* button = new SwatchButton(WindPictures::zoneSwatch(zone), text, SwatchButton::Size::Large);
        button->setAnswer(QVariant::fromValue(zone));
        pickOnTap(button, zone);
        row->addWidget(button);
    }
    return row;
}

QLayout* WindMapOfflineView::makeCityEntries()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(ButtonGap);
    for (int index = 0; const auto& [text, zone] : Cities) {
        auto* entry = new SwatchButton(WindPictures::zoneSwatch(zone), text, SwatchButton::Size::Small);
        entry->setAccessibleName(QString("%1, %2 zone").arg(text, QVariant::fromValue(zone).toString()));
        pickOnTap(entry, zone);
        grid->addWidget(entry, index / Columns, index % Columns);
        ++index;
    }
    return grid;
}

void WindMapOfflineView::keyPressEvent(QKeyEvent* event)
{
    static const std::map<int, int> Steps{
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -Columns}, {Qt::Key_Down, Columns}};
    const auto step = Steps.find(event->key());
    if (step == Steps.end()) {
        Screen::keyPressEvent(event);
        return;
    }
    const qsizetype focused = _controls.indexOf(focusWidget());
    if (QWidget* target = _controls.value(focused < 0 ? 0 : focused + step->second))
        target->setFocus(Qt::TabFocusReason);
}

void WindMapOfflineView::pickOnTap(Tappable* control, WindZone zone)
{
    _controls << control;
    connect(control, &Tappable::clicked, this, [this, zone] {
        const auto scaffold = record<TiedFacadeScaffold>();
        auto wind = std::dynamic_pointer_cast<OffLineWindMap>(scaffold->windFactor.get());
        if (!wind)
            wind = scaffold->switchToOfflineWindMap();
        wind->windZone = zone;
        moveOn();
    });
}

} // namespace lorvane
