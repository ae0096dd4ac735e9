#pragma once

#include "platform/Picture.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;

namespace lorvane {

/// A picture in the action bar.
struct BarAction
{
    QString id;    ///< Its object name.
    QString label; ///< What a screen reader says.
    Picture icon;
    std::function<void()> run;
};

using BarActions = std::vector<BarAction>;

/// One screen of a ViewStack. It is given the keyboard focus when it opens; setFocusProxy() hands that on to a control.
///
/// A widget that paints text itself states that text as its accessible description, one text a line. That is how
/// screen readers and our tools read a screen.
class View : public QWidget
{
    Q_OBJECT

public:
    explicit View(QString title) : _title(std::move(title)) {}

    const QString& title() const { return _title; }
    /// A square counts as landscape.
    bool isPortrait() const { return height() > width(); }

    /// The button that moves on, if there is one. Enter presses it.
    QAbstractButton* forwardButton() const;
    void setForwardButton(QAbstractButton* button);

    // The two sides of the action bar, read when the screen opens. None asks for the application's default.
    std::optional<BarActions> navigationContent;
    std::optional<BarActions> actionContent;

signals:
    /// The screen is on top, at its full size.
    void activated();
    /// The screen has been left and will be destroyed when control returns to the event loop.
    void deactivated();
    /// Also sent when the screen gets its first size.
    void orientationChanged(bool portrait);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString _title;
    std::optional<bool> _wasPortrait;
    QPointer<QAbstractButton> _forwardButton;
};

} // namespace lorvane
