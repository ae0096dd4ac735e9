#pragma once

#include "platform/widgets/View.h"

#include <memory>

namespace lorvane {

class DoubleTapGuard;

/// A stack of screens of which only the top one exists: the others are built anew when they come back to the top.
///
/// A screen may move the stack at any time, from its own event handlers and its constructor too.
class ViewStack : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<View>()>;

    explicit ViewStack(QWidget* parent = nullptr);

    void push(Factory factory);
    void replace(Factory factory);
    /// The first screen is never popped.
    void pop();
    void popToFirst();

    int depth() const { return static_cast<int>(_entries.size()); }
    /// Null until the first push.
    View* activeView() const { return _active; }

signals:
    void activeViewChanged(lorvane::View* view);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void popTo(int remaining);
    void rebuildTop();
    void activate(View* view);

    std::vector<Factory> _entries;
    View* _active = nullptr;
    DoubleTapGuard* _doubleTapGuard;
    bool _rebuilding = false;
    bool _topIsStale = false;
};

} // namespace lorvane
