/*
 * Keeps a factory for each screen and builds only the top one, so going back makes the screen
 * below anew. A change of the entries ends in rebuildTop(), which builds the new top and has
 * activate() put it in the old one's place.
 */
#include "platform/widgets/ViewStack.h"

#include "platform/widgets/DoubleTapGuard.h"

#include <QScopedValueRollback>
#include <QWindow>

#include <utility>

namespace lorvane {

ViewStack::ViewStack(QWidget* parent) : QWidget(parent), _doubleTapGuard(new DoubleTapGuard(this)) {}

void ViewStack::push(Factory factory)
{
    _entries.push_back(std::move(factory));
    rebuildTop();
}

void ViewStack::replace(Factory factory)
{
    if (!_entries.empty())
        _entries.pop_back();
    push(std::move(factory));
}

void ViewStack::pop()
{
    popTo(depth() - 1);
}

void ViewStack::popToFirst()
{
    popTo(1);
}

void ViewStack::popTo(int remaining)
{
    if (depth() <= 1)
        return;
    _entries.resize(remaining);
    rebuildTop();
}

void ViewStack::rebuildTop()
{
    _topIsStale = true;
    // A factory or a signal's handler may change the stack meanwhile; the loop already running
    // then builds the newest top.
    if (_rebuilding)
        return;

    const QScopedValueRollback rebuilding(_rebuilding, true);
    while (std::exchange(_topIsStale, false)) {
        const Factory build = _entries.back(); // A copy, since the screen may remove its own entry.
        std::unique_ptr<View> view = build();
        // If building A pushes B, A is destroyed unshown and the next round builds B.
        if (!_topIsStale)
            activate(view.release());
    }
}

void ViewStack::activate(View* view)
{
    View* previous = std::exchange(_active, view);
    view->setParent(this);
    view->setAutoFillBackground(true);
    view->setGeometry(rect());
    view->show();
    view->setFocus();
    if (previous) {
        previous->hide();
        emit previous->deactivated();
        previous->deleteLater(); // One of its own handlers is usually still running.
    }
    _doubleTapGuard->arm();
    emit activeViewChanged(view);
    emit view->activated();
}

void ViewStack::resizeEvent(QResizeEvent* /*event*/)
{
    if (_active)
        _active->setGeometry(rect());
}

void ViewStack::showEvent(QShowEvent* /*event*/)
{
    // The window's handle gets mouse events before the widgets do. Installing the filter again at
    // a later show does not double it.
    window()->windowHandle()->installEventFilter(_doubleTapGuard);
}

} // namespace lorvane
