/*
 * Lays answer tiles out in a grid inside a scroller, and moves through them by scroll pictures,
 * scroller steps or arrow keys. A resize computes the TileLayout, which the placing, scrolling and
 * focus code then reads. setButtonData reuses that layout for new options. Both end in placeTiles,
 * which also decides whether the scroll pictures show.
 */
#include "components/ButtonLayout.h"

#include "Images/ShellPictures.h"
#include "components/PictureView.h"
#include "components/ScrollArea.h"
#include "components/Tile.h"
#include "platform/Platform.h"
#include "skins/Theme.h"

#include <QKeyEvent>

#include <algorithm>

namespace lorvane {

namespace {

/// A scroll picture stands on a strip this thick, which takes its room from the tiles only while it shows.
constexpr int Strip = Theme::FingerSize;

} // namespace

ButtonLayout::ButtonLayout(QWidget* parent)
    : QWidget(parent), _dpi(densityClass(Platform::current().screenDpi())), _scroller(new ScrollArea(this)),
      _buttonGroup(new QWidget), _previous(makeScrollButton("scrollButtonPrevious", "Earlier options", false)),
      _next(makeScrollButton("scrollButtonNext", "More options", true))
{
    _scroller->setWidget(_buttonGroup);
    _scroller->setFocusPolicy(Qt::NoFocus);
    // Arrow keys that a focused tile leaves unhandled pass to its parent, the group, where
    // eventFilter picks them up.
    _buttonGroup->installEventFilter(this);
    setFocusProxy(_buttonGroup);
    connect(_scroller, &ScrollArea::scrolled, this, &ButtonLayout::updateScrollButtons);
    connect(_scroller, &ScrollArea::stepWanted, this,
            [this](ScrollArea::Step step) { scrollScreen(step == ScrollArea::Step::Forward); });
}

PictureView* ButtonLayout::makeScrollButton(const QString& id, const QString& label, bool forward)
{
    auto* button = new PictureView({}, this);
    button->setObjectName(id);
    button->makeTappable(label);
    button->setFocusPolicy(Qt::NoFocus); // The arrow keys do its work.
    button->setPalette(QPalette(Colours::backColour3));
    button->setAutoFillBackground(true);
    button->setContentsMargins(4, 4, 4, 4);
    connect(button, &PictureView::clicked, this, [this, forward] { scrollScreen(forward); });
    return button;
}

void ButtonLayout::setButtonData(OptionList items, const QVariant& keptInPlace)
{
    // Has to be measured before the tiles get their new items and places.
    const std::optional<int> keptAt = placeInView(keptInPlace);
    const auto* focused = qobject_cast<Tile*>(window()->focusWidget());
    const QVariant focusedAnswer = focused ? focused->answer() : QVariant();
    // Tiles are reused by position and may get another answer or be deleted, so the group holds
    // the focus until the tile with the same answer is found below.
    if (_tiles.contains(focused))
        _buttonGroup->setFocus();

    _buttonData = std::move(items);
    while (_tiles.size() < std::ssize(_buttonData))
        _tiles << new Tile(_buttonGroup);
    while (_tiles.size() > std::ssize(_buttonData)) {
        _tiles.last()->hide();
        _tiles.takeLast()->deleteLater(); // It may be the one whose tap is being handled.
    }

    for (qsizetype index = 0; index < _tiles.size(); ++index) {
        _tiles[index]->setItem(_buttonData[index]);
        _tiles[index]->show();
        if (focused && _buttonData[index].value == focusedAnswer)
            _tiles[index]->setFocus();
    }
    // Before the first resize there is no valid grid, and resizeEvent will place the tiles.
    if (_layout.grid.isValid())
        placeTiles();

    // If the tile stood 120 pixels into the view and now stands at 200, the position grows by 80
    // and the tile is back at 120.
    if (const std::optional<int> keptNowAt = placeInView(keptInPlace); keptAt && keptNowAt)
        _scroller->setPosition(_scroller->position() + *keptNowAt - *keptAt);
}

void ButtonLayout::setBackgroundColour(QColor colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void ButtonLayout::resizeEvent(QResizeEvent* /*event*/)
{
    // The layout comes first, because the orientation, the strips and the tiles all depend on it.
    _layout = TileLayout::of(size(), _dpi, static_cast<int>(_tiles.size()));
    _scroller->setOrientation(_layout.scrolls);
    _scroller->setGeometry(rect());
    placeScrollButtons();
    placeTiles();
}

void ButtonLayout::placeTiles()
{
    const std::vector<QRect> places = _layout.place(static_cast<int>(_tiles.size()));
    // One face is fitted to the whole list, so that all tiles look alike.
    const TileFace face = TileFace::fitting(_buttonData, _layout.tile.toSize());
    QRect all;
    for (qsizetype index = 0; index < _tiles.size(); ++index) {
        _tiles[index]->setGeometry(places[index]);
        _tiles[index]->setFace(face);
        all |= places[index];
    }

    // x plus width is used because QRect::right() is one pixel less. Half a gap is left after the
    // last tile.
    const QSize content(all.x() + all.width() + TileGap / 2, all.y() + all.height() + TileGap / 2);
    // The group is never smaller than the view: content 500 high in a view of 600 gives 600, while
    // content of 900 stays 900 and scrolls.
    _buttonGroup->resize(_layout.scrolls == Qt::Vertical ? QSize(width(), std::max(content.height(), height()))
                                                         : QSize(std::max(content.width(), width()), height()));
    updateScrollButtons();
}

void ButtonLayout::placeScrollButtons()
{
    const bool vertical = _layout.scrolls == Qt::Vertical;
    const QRect strip = vertical ? QRect(0, 0, width(), Strip) : QRect(0, 0, Strip, height());
    _previous->setGeometry(strip);
    // The shift is zero across the full side of the strip, so the same line moves it to the bottom
    // or to the right edge.
    _next->setGeometry(strip.translated(width() - strip.width(), height() - strip.height()));
    _previous->setPicture(ShellPictures::scrollButton(vertical ? Qt::UpArrow : Qt::LeftArrow));
    _next->setPicture(ShellPictures::scrollButton(vertical ? Qt::DownArrow : Qt::RightArrow));
}

void ButtonLayout::updateScrollButtons()
{
    const bool overflows = _layout.overflows(static_cast<int>(_tiles.size()));
    // Measured on the whole view, as if no strip covered it, so that showing a strip cannot change
    // the answer.
    const TilesInView seen = tilesInView(0, 0);
    _previous->setVisible(overflows && seen.hasMoreBefore());
    _next->setVisible(overflows && seen.hasMoreAfter());
}

Span ButtonLayout::spanOf(const QRect& box) const
{
    // The end is exclusive: a box at 10 that is 30 long gives 10 to 40.
    return _layout.scrolls == Qt::Vertical ? Span{box.y(), box.y() + box.height()}
                                           : Span{box.x(), box.x() + box.width()};
}

std::optional<int> ButtonLayout::placeInView(const QVariant& answer) const
{
    const auto tile = std::ranges::find(_tiles, answer, &Tile::answer);
    if (!answer.isValid() || tile == _tiles.end())
        return std::nullopt;
    // Negative when the tile starts before the view.
    return spanOf((*tile)->geometry()).start - _scroller->position();
}

TilesInView ButtonLayout::tilesInView(int coveredBefore, int coveredAfter) const
{
    const int position = _scroller->position();
    TilesInView seen{.view = {position + coveredBefore, position + spanOf(rect()).end - coveredAfter}};
    for (const Tile* tile : _tiles)
        seen.tiles.push_back(spanOf(tile->geometry()));
    return seen;
}

void ButtonLayout::scrollScreen(bool forward)
{
    if (_tiles.isEmpty())
        return;

    // Tiles under a visible strip count as out of view. At position 200 in a view 600 long, with
    // both strips showing and 48 thick, the free part runs from 248 to 752.
    const TilesInView seen = tilesInView(_previous->isHidden() ? 0 : Strip, _next->isHidden() ? 0 : Strip);
    const Span target = seen.tiles[seen.stepTarget(forward)];
    // Going forward, the target's end is brought to the end of the free view; going back, its
    // start to the start. The bounds at 0 prevent a move in the opposite direction.
    const int distance =
        forward ? std::max(target.end - seen.view.end, 0) : std::min(target.start - seen.view.start, 0);
    _scroller->setPosition(_scroller->position() + distance);
}

bool ButtonLayout::eventFilter(QObject* /*watched*/, QEvent* event)
{
    return event->type() == QEvent::KeyPress && moveFocus(static_cast<QKeyEvent*>(event)->key());
}

bool ButtonLayout::moveFocus(int key)
{
    const bool upOrDown = key == Qt::Key_Up || key == Qt::Key_Down;
    if (_tiles.isEmpty() || (!upOrDown && key != Qt::Key_Left && key != Qt::Key_Right))
        return false;

    // Along the scrolling direction a neighbour is a whole line of lanes away, across it just one
    // tile: with three lanes and vertical scrolling, Down adds 3 and Right adds 1.
    const qsizetype stride = upOrDown == (_layout.scrolls == Qt::Vertical) ? _layout.lanes : 1;
    const qsizetype current = _tiles.indexOf(window()->focusWidget());
    const qsizetype wanted = key == Qt::Key_Down || key == Qt::Key_Right ? current + stride : current - stride;
    // With no tile focused, any arrow key goes to the first. A step before the first tile leaves
    // the focus alone, and one past the end stops at the last: of 8 tiles in 3 lanes, Down from
    // index 6 wants 9 and gets 7.
    if (current < 0 || wanted >= 0) {
        Tile* tile = _tiles[current < 0 ? 0 : std::min(wanted, _tiles.size() - 1)];
        tile->setFocus(Qt::TabFocusReason);
        // The Strip margins keep the focused tile clear of the scroll pictures.
        _scroller->ensureWidgetVisible(tile, Strip, Strip);
    }
    return true;
}

} // namespace lorvane
