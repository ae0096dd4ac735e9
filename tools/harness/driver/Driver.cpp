#include "harness/driver/Driver.h"

#include "components/Slider.h"
#include "components/Tappable.h"
#include "platform/HttpRequest.h"
#include "platform/PictureFile.h"
#include "platform/Store.h"
#include "views/ViewNavigator.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QScrollArea>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

namespace lorvane {

namespace {

constexpr QSize WindowSize{1280, 800};

QString ownText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const bool isMarkup = label->textFormat() == Qt::RichText;
        return isMarkup ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* input = qobject_cast<const QLineEdit*>(&widget))
        return input->text();
    return {};
}

bool standsFor(const QVariant& answer, const QString& member)
{
    return answer.metaType().flags().testFlag(QMetaType::IsEnumeration) && answer.toString() == member;
}

/// -1 if the slider does not offer the value at present.
int positionNamed(const Slider& slider, const QString& value)
{
    const SliderStops& stops = slider.stops();
    const auto member = std::ranges::find_if(stops, [&](auto& stop) { return standsFor(stop.value, value); });
    if (member != stops.end())
        return static_cast<int>(member - stops.begin());

    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? positionOf(stops, number) : -1;
}

} // namespace

Driver::Driver(ScriptedPlatform& platform) : _platform(platform)
{
    _window.resize(WindowSize);
    _window.show();
    _window.activateWindow();
    settle();
}

View& Driver::screen() const
{
    return *_window.navigator().activeView();
}

QStringList Driver::texts() const
{
    QStringList lines;
    for (const QWidget* widget : QList<QWidget*>{&screen()} + screen().findChildren<QWidget*>()) {
        if (widget->isVisible())
            lines << (ownText(*widget) + '\n' + widget->accessibleDescription()).split('\n');
    }
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

bool Driver::choose(const QString& member)
{
    return tap(find<Tappable>([&](const Tappable& control) { return standsFor(control.answer(), member); }));
}

bool Driver::tap(const QString& text)
{
    const auto matches = [&](const QAbstractButton& control) {
        return control.text() == text || control.objectName() == text;
    };
    return !text.isEmpty() && tap(find<QAbstractButton>(matches));
}

bool Driver::tap(QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;

    scrollIntoView(control);
    const QPoint place = control->mapTo(&_window, control->rect().center());
    if (!control->isAncestorOf(_window.childAt(place)))
        return false;

    // QTest stamps its taps half a second apart, so none is taken for the second half of a double tap.
    QTest::mouseClick(_window.windowHandle(), Qt::LeftButton, {}, place);
    settle();
    return true;
}

bool Driver::slide(const QStringList& values)
{
    const QList<Slider*> sliders = screen().findChildren<Slider*>();
    if (sliders.isEmpty() || sliders.size() != values.size())
        return false;

    // Moving one slider can widen another's range, or push its thumb back: go round until all stand right.
    for (qsizetype round = 0; round <= sliders.size(); ++round) {
        bool allStandRight = true;
        for (qsizetype index = 0; index < sliders.size(); ++index) {
            const Slider* slider = sliders[index];
            const int target = positionNamed(*slider, values[index]);
            allStandRight &= target == slider->value();
            if (target >= 0 && target != slider->value()) {
                const QPoint thumb = slider->centreOf(slider->value()).toPoint();
                drag(slider, thumb, slider->centreOf(target).toPoint() - thumb);
            }
        }
        if (allStandRight)
            return true;
    }
    return false;
}

bool Driver::next()
{
    return tap(screen().forwardButton());
}

bool Driver::type(const QString& id, const QString& text)
{
    auto* input = named<QLineEdit>(id);
    if (!input || input->isReadOnly() || !tap(input))
        return false;

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    for (const char32_t character : text.toStdU32String())
        QTest::sendKeyEvent(QTest::Click, _window.windowHandle(), Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            {});
    settle();
    return true;
}

bool Driver::pick(const QString& id, const QString& path)
{
    return tap(id) && answerDialog(path);
}

bool Driver::save(const QString& path)
{
    const qsizetype openedBefore = _platform.opened.size();
    return tap("pdfCreate") && answerDialog(path) && _platform.opened.size() > openedBefore;
}

bool Driver::answerDialog(const QString& path)
{
    const bool answered = !path.isEmpty() && _platform.answerDialog(QFileInfo(path).absoluteFilePath());
    settle();
    return answered;
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(_window.windowHandle(), key, modifiers);
    settle();
}

void Driver::drag(const QWidget* control, QPoint from, QPoint distance)
{
    constexpr int Moves = 8;
    constexpr int RestMilliseconds = 200; // On the events' clock: nothing waits.
    const QPoint start = control->mapTo(&_window, from);
    QWindow* window = _window.windowHandle();

    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int move = 1; move <= Moves; ++move)
        QTest::mouseMove(window, start + distance * move / Moves);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + distance, RestMilliseconds);
    settle();
}

bool Driver::wait(const QString& text, std::chrono::milliseconds limit)
{
    const auto shows = [&] { return title().contains(text) || !texts().filter(text).isEmpty(); };
    runUntil(shows, limit);
    const bool shown = shows();
    settle();
    return shown;
}

void Driver::pause(std::chrono::milliseconds time)
{
    runUntil([] { return false; }, time);
    settle();
}

void Driver::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // On the event loop, as the application runs it. QTest::qWaitFor handles only the events that were waiting before
    // each pass and then sleeps, so work that the browser engine chains from event to event crawled: after a page that
    // kept adding frames, a wind map took up to 1.5 s to offer Next here against 0.04 s in the application.
    if (done())
        return;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    look.start(std::chrono::milliseconds(10));
    loop.exec();
}

bool Driver::resize(QSize size)
{
    if (size.isEmpty())
        return false;
    _window.resize(size);
    settle();
    return true;
}

bool Driver::shot(const QString& path)
{
    return _window.grab().save(path, "PNG");
}

void Driver::scrollIntoView(QWidget* control)
{
    for (QWidget* ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor); area && area->widget()->isAncestorOf(control)) {
            const QPoint centre = control->mapTo(area->widget(), control->rect().center());
            area->ensureVisible(centre.x(), centre.y(), control->width() / 2, control->height() / 2 + 1);
        }
    }
    settle();
}

void Driver::settle()
{
    // A user takes longer over the questions than a reachability probe does, which ends by itself within 3 s.
    while (qApp->findChild<HttpRequest*>(QString(), Qt::FindDirectChildrenOnly))
        QTest::qWait(1);
    // Nor does a user tap on while a picked picture loads.
    while (_window.findChild<PictureFile::Loading*>())
        QTest::qWait(1);
    // And what the screen stores has landed before anyone looks.
    Store::waitForWrites();

    // One round's layouts ask for the next round's, and the last for the painting.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace lorvane
