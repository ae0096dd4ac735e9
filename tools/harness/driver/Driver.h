#pragma once

#include "Main/Main.h"
#include "harness/ScriptedPlatform.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace lorvane {

/// Runs the real application in a window of 1280 × 800 and works it as a user does, through the window's input events.
/// It knows no screen: it finds controls by their names, captions and answers, and scrolls them into view.
///
/// Each action returns once its effects are painted, and is false if it cannot be done on the screen that is showing.
class Driver
{
public:
    explicit Driver(ScriptedPlatform& platform);

    ScriptedPlatform& platform() const { return _platform; }
    Main& window() { return _window; }
    View& screen() const;
    QString title() const { return screen().title(); }
    /// Every text and input value of the screen, scrolled into view or not, one line each.
    QStringList texts() const;

    /// Taps the control that stands for this member of an enumeration.
    bool choose(const QString& member);
    /// Taps the control with exactly this caption or object name.
    bool tap(const QString& text);
    bool tap(QWidget* control);
    /// Drags each slider of the screen to its value: metres, a count or a member of an enumeration.
    bool slide(const QStringList& values);
    bool next();
    bool back() { return tap("backButton"); }
    bool home() { return tap("homeButton"); }
    /// Replaces the text of the first input with this object name.
    bool type(const QString& id, const QString& text);
    /// Taps a control that asks for a picture, and answers the open dialog with the file.
    bool pick(const QString& id, const QString& path);
    /// Taps the sheet's save button and answers the save dialog. False too if the file could not be written.
    bool save(const QString& path);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses at a point of the control, moves by `distance`, comes to rest and lets go.
    void drag(const QWidget* control, QPoint from, QPoint distance);

    /// Runs the event loop until the title or a text of the screen holds this text.
    bool wait(const QString& text, std::chrono::milliseconds limit = std::chrono::seconds(15));
    void pause(std::chrono::milliseconds time);
    /// The window stops at its least size, as it does for a user.
    bool resize(QSize size);
    bool shot(const QString& path);

    /// The first showing widget of this class that passes the test, or null.
    template<typename Widget, typename Test>
    Widget* find(Test test) const
    {
        for (Widget* widget : _window.findChildren<Widget*>()) {
            if (widget->isVisible() && test(*widget))
                return widget;
        }
        return nullptr;
    }

    template<typename Widget = QWidget>
    Widget* named(const QString& id) const
    {
        return find<Widget>([&](const Widget& widget) { return widget.objectName() == id; });
    }

    void scrollIntoView(QWidget* control);
    /// Handles the events that are waiting, deferred deletions and painting among them.
    void settle();

private:
    bool answerDialog(const QString& path);
    /// Runs the event loop until `done` holds or the time is up.
    static void runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    ScriptedPlatform& _platform;
    Main _window;
};

} // namespace lorvane
