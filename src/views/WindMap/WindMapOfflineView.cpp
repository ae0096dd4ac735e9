/*
 * Shows a zoomable map of the wind zones beside a scrolling panel of choices, or above it in
 * portrait. A pick in ZoneChoices reaches pickZone, which writes the zone into the scaffold's
 * offline wind record and moves on. The map card and the panel are in no layout: resizeEvent sizes
 * the panel first and gives the map what is left.
 */
#include "views/WindMap/WindMapOfflineView.h"

#include "Images/WindPictures.h"
#include "components/Container.h"
#include "components/Label.h"
#include "components/ScrollArea.h"
#include "components/ZoomablePicture.h"
#include "model/TiedFacadeScaffold.h"
#include "views/WindMap/ZoneChoices.h"

#include <QBoxLayout>

namespace lorvane {

namespace {

using Theme::Gap;

constexpr int NarrowestPanel = 240;
constexpr int WidestPanel = 680;
/// Of the room, so that the map keeps a useful size.
constexpr double GreatestPanelShare = 0.6;

} // namespace

WindMapOfflineView::WindMapOfflineView(const ScreenContext& context)
    : Screen(context, "Select the site wind exposure"), _mapCard(new Container(Styles::white3d, this)),
      _panel(new ScrollArea(this)), _choices(new ZoneChoices),
      _hint(new Label("Tap the colour that covers your site, or the city that it is in. Pinch the map, or scroll with "
                      "Ctrl held, to zoom it.",
                      TextStyle::smallText))
{
    auto* map = new ZoomablePicture(WindPictures::windZoneMap());
    map->setAccessibleName("Map of the wind zones");
    // The screen hands its zoom gestures to the map, so they need not start on the picture.
    map->takeZoomGesturesOf(this);
    auto* card = new QVBoxLayout(_mapCard);
    card->setContentsMargins(Gap / 2, Gap / 2, Gap / 2, Gap / 2);
    card->addWidget(map);

    // The layout sits on a widget of its own, which the scroll area takes over below. The
    // stretches at both ends centre the content when the panel is taller than it needs.
    auto* column = new QVBoxLayout(new QWidget);
    column->setContentsMargins({});
    column->setSpacing(Gap);
    column->addStretch();
    column->addWidget(new Label("This map is indicative. If in doubt, take the windier zone.", TextStyle::strongText));
    column->addWidget(_choices);
    column->addWidget(_hint);
    column->addStretch();
    _panel->setWidget(column->parentWidget());
    _panel->setWidgetResizable(true);
    // The panel takes no focus itself, so focus stays with the choices, and focusMoved scrolls the
    // focused button into view.
    _panel->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(_choices);

    connect(_choices, &ZoneChoices::zonePicked, this, &WindMapOfflineView::pickZone);
    connect(_choices, &ZoneChoices::focusMoved, _panel,
            [this](QWidget* button) { _panel->ensureWidgetVisible(button); });
    connect(_panel, &ScrollArea::stepWanted, _panel, [this](ScrollArea::Step step) {
        _panel->setPosition(_panel->position() + static_cast<int>(step) * Theme::FingerSize);
    });
}

// The screen's data must hold a tied scaffold.
void WindMapOfflineView::pickZone(WindZone zone)
{
    const auto scaffold = record<TiedFacadeScaffold>();
    auto wind = std::dynamic_pointer_cast<OffLineWindMap>(scaffold->windFactor.get());
    // An offline record that is already there is kept, with its other answers. Only a wind record
    // of another kind, or none, makes the scaffold switch.
    if (!wind)
        wind = scaffold->switchToOfflineWindMap();
    wind->windZone = zone;
    moveOn();
}

QSize WindMapOfflineView::panelSize(QSize room) const
{
    // Portrait takes the full width and the height that the content needs, up to 0.6 of the room.
    // In a room 800 high, that is 480 at most.
    if (isPortrait())
        return {room.width(),
                std::min(_panel->widget()->heightForWidth(room.width()), qRound(room.height() * GreatestPanelShare))};
    // Beside the map, the panel aims at half the room. In a room 1000 wide, choices with a full
    // width of 550 fit within 600, so the panel gets 550 and not 500. A full width of 700 does not
    // fit, so the panel stays at 500 and the choices must reflow. A room of 1600 is held to 680.
    const bool fullWidthFits = _choices->fullWidth() <= room.width() * GreatestPanelShare;
    return {std::clamp(room.width() / 2, fullWidthFits ? _choices->fullWidth() : NarrowestPanel, WidestPanel),
            room.height()};
}

void WindMapOfflineView::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    const QRect room = rect().adjusted(Gap, Gap, -Gap, -Gap);
    // The hint and the reflow both change how high the content is, so they come before the panel
    // is measured for its geometry.
    _hint->setVisible(!isPortrait());
    _choices->reflow(panelSize(room.size()).width());

    QRect panel({}, panelSize(room.size()));
    panel.moveBottomRight(room.bottomRight());
    _panel->setGeometry(panel);
    // The map loses the panel's height in portrait, or its width otherwise, and one gap between
    // the two.
    _mapCard->setGeometry(isPortrait() ? room.adjusted(0, 0, 0, -panel.height() - Gap)
                                       : room.adjusted(0, 0, -panel.width() - Gap, 0));
}

} // namespace lorvane
