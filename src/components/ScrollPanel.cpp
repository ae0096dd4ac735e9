/*
 * Stacks a scroll area between two arrows. Arrow clicks and the area's stepWanted() meet in
 * scrollScreen(), which moves the area; its scrolled() signal then leads to updateScrollButtons(),
 * which sets the arrows from the position. A flag can hold both arrows visible until the user
 * acts.
 */
#include "components/ScrollPanel.h"

#include "Images/ShellPictures.h"
#include "skins/Theme.h"

#include <QBoxLayout>

namespace lorvane {

namespace {

/// Low, to leave the text its room, and wide, to be easy to hit all the same.
constexpr QSize ArrowSize{120, 36};

} // namespace

ScrollPanel::ScrollPanel(std::function<int()> stepLength, QWidget* parent)
    : QWidget(parent), _stepLength(std::move(stepLength)), _area(new ScrollArea),
      _up(makeArrow(Qt::UpArrow, "upButton", "Scroll up", ScrollArea::Step::Back)),
      _down(makeArrow(Qt::DownArrow, "downButton", "Scroll down", ScrollArea::Step::Forward))
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::paper);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_up, 0, Qt::AlignHCenter);
    column->addWidget(_area, 1);
    column->addWidget(_down, 0, Qt::AlignHCenter);

    _area->setWidgetResizable(true);
    // Focus given to the panel lands on the area, which handles the keys.
    setFocusProxy(_area);
    connect(_area, &ScrollArea::stepWanted, this, &ScrollPanel::scrollScreen);
    connect(_area, &ScrollArea::scrolled, this, &ScrollPanel::updateScrollButtons);
    connect(_area, &ScrollArea::released, this, &ScrollPanel::endBothArrows);
    updateScrollButtons();
}

PictureView* ScrollPanel::makeArrow(Qt::ArrowType direction, const QString& id, const QString& label,
                                    ScrollArea::Step step)
{
    auto* arrow = new PictureView(ShellPictures::greyScrollButton(direction));
    arrow->setObjectName(id);
    arrow->makeTappable(label);
    // Must follow makeTappable(), which sets a tab focus.
    arrow->setFocusPolicy(Qt::NoFocus); // The arrow keys do its work.
    // A held arrow keeps sending clicked(), so it keeps scrolling.
    arrow->setAutoRepeat(true);
    arrow->setFixedSize(ArrowSize);
    arrow->setContentsMargins(0, 2, 0, 2);
    QSizePolicy policy = arrow->sizePolicy();
    // Otherwise the area would resize and the text shift as an arrow came or went.
    policy.setRetainSizeWhenHidden(true);
    arrow->setSizePolicy(policy);
    connect(arrow, &PictureView::clicked, this, [this, step] { scrollScreen(step); });
    return arrow;
}

void ScrollPanel::scrollScreen(ScrollArea::Step step)
{
    // Back is -1: from 100 with a step of 40 it goes to 60.
    _area->setPosition(_area->position() + static_cast<int>(step) * _stepLength());
    // Needed even after a move, since a step at the end changes no position and so sends no
    // scrolled().
    endBothArrows();
}

void ScrollPanel::startWithBothArrows()
{
    _showsBothArrows = true;
    updateScrollButtons();
}

void ScrollPanel::endBothArrows()
{
    _showsBothArrows = false;
    updateScrollButtons();
}

void ScrollPanel::updateScrollButtons()
{
    if (_area->position() > 0)
        _showsBothArrows = false;
    _up->setVisible(_showsBothArrows || _area->position() > 0);
    // With a maximum of 300, position 0 shows only the lower arrow, 120 both, and 300 only the
    // upper.
    _down->setVisible(_showsBothArrows || _area->position() < _area->maximumPosition());
}

} // namespace lorvane
