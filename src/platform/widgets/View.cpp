#include "platform/widgets/View.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <utility>

namespace lorvane {

QAbstractButton* View::forwardButton() const
{
    return _forwardButton;
}

void View::setForwardButton(QAbstractButton* button)
{
    _forwardButton = button;
}

void View::resizeEvent(QResizeEvent* /*event*/)
{
    if (std::exchange(_wasPortrait, isPortrait()) != isPortrait())
        emit orientationChanged(isPortrait());
}

void View::keyPressEvent(QKeyEvent* event)
{
    // A key that is held down must not answer one screen after another.
    const bool isEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat();
    if (isEnter && _forwardButton && _forwardButton->isVisible())
        _forwardButton->click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace lorvane
