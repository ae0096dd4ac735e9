/*
 * Builds the window and keeps its action bar in step with the view on top. Each change of view
 * runs followView, which fills the bar and remembers the navigation actions; the Escape and Back
 * keys then run the first of these, so that key and button do the same.
 */
#include "Main/Main.h"

#include "components/ActionBar.h"
#include "skins/Theme.h"
#include "views/BarPictures.h"
#include "views/ViewNavigator.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>

namespace lorvane {

namespace {

constexpr ViewType firstView = ViewType::WelcomeView;
constexpr QSize SmallestWindow{360, 400};

} // namespace

Main::Main() : _actionBar(new ActionBar), _navigator(new ViewNavigator)
{
    QCoreApplication::setApplicationVersion(LORVANE_VERSION);
    Theme::apply();
    setMinimumSize(SmallestWindow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_actionBar);
    column->addWidget(_navigator, 1);

    // The connection comes before the first push, so that the opening view fills the bar too.
    connect(_navigator, &ViewStack::activeViewChanged, this, &Main::followView);
    _navigator->pushView(firstView, {});
}

void Main::followView(const View* view)
{
    // The default back action applies only where a view sets nothing. A view that sets an empty
    // list has no back button, and the keys then go to QWidget.
    _navigationContent =
        view->navigationContent.value_or(BarActions{BarPictures::back([this] { _navigator->popView(); })});
    const BarActions actionContent =
        view->actionContent.value_or(BarActions{BarPictures::home([this] { _navigator->popToFirstView(); })});
    _actionBar->setContent(view->title(), _navigationContent, actionContent);
    setWindowTitle("Lorvane - " + view->title());
}

void Main::keyPressEvent(QKeyEvent* event)
{
    const bool goesBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    if (!goesBack || _navigationContent.empty()) {
        QWidget::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) { // A key held a moment too long must not throw away every answer.
        const BarAction back = _navigationContent.front(); // A copy, since going back replaces the content.
        back.run();
    }
}

} // namespace lorvane
