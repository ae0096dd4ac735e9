/*
 * Shows a painted title between two groups of tappable pictures. setContent replaces all three at
 * once, and the bar's fixed height, taken from the skin, sets the size of each picture and the
 * room left for the title.
 */
#include "components/ActionBar.h"

#include "components/PictureView.h"
#include "platform/Platform.h"

#include <QBoxLayout>
#include <QPainter>

namespace lorvane {

ActionBar::ActionBar(QWidget* parent)
    : QWidget(parent), _skin(Platform::current().screenDpi()), _navigationGroup(new QHBoxLayout),
      _actionGroup(new QHBoxLayout)
{
    setFixedHeight(_skin.height());
    // Qt no longer clears the background, so paintEvent has to cover the whole bar.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addLayout(_navigationGroup);
    row->addStretch();
    row->addLayout(_actionGroup);
}

void ActionBar::setContent(const QString& title, const BarActions& navigation, const BarActions& actions)
{
    _title = title;
    setAccessibleName(title);
    fill(_navigationGroup, navigation);
    fill(_actionGroup, actions);
    update();
}

void ActionBar::fill(QBoxLayout* group, const BarActions& actions)
{
    // One of the old pictures may be the one whose tap brought us here.
    while (const std::unique_ptr<QLayoutItem> item{group->takeAt(0)}) {
        // takeAt gives up only the layout item, and the picture stays a child of the bar. It is
        // hidden at once because deleteLater waits for the event loop.
        item->widget()->hide();
        item->widget()->deleteLater();
    }

    // In a bar 48 high, each button is a 48 square with 12 of padding, which leaves 24 for the
    // picture.
    const int padding = height() / 4;
    for (const BarAction& action : actions) {
        auto* button = new PictureView(action.icon, this);
        button->setObjectName(action.id);
        button->makeTappable(action.label);
        button->setFixedSize(height(), height());
        button->setContentsMargins(padding, padding, padding, padding);
        connect(button, &PictureView::clicked, this, action.run);
        group->addWidget(button);
        button->show();
    }
}

void ActionBar::paintEvent(QPaintEvent* /*event*/)
{
    // The same room is left at both ends, so that the title stays in the middle.
    const int side = height() * std::max({_navigationGroup->count(), _actionGroup->count(), 1});
    QPainter painter(this);
    // With a height of 48, one navigation picture and three actions, `side` is 144, so a bar 400
    // wide gives the title 112 pixels.
    _skin.paint(painter, rect(), rect().adjusted(side, 0, -side, 0), _title);
}

} // namespace lorvane
