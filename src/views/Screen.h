#pragma once

#include "Procedure/Navigator.h"
#include "platform/widgets/View.h"

namespace lorvane {

/// What a screen is built from.
struct ScreenContext
{
    Navigator& navigator;
    ViewType type;
    /// Shared with the screen's entry in the stack, which keeps it for the next time that the screen is built.
    std::shared_ptr<ViewData> data;
};

/// The base of the application's screens: a view with a navigator and its data.
class Screen : public View
{
public:
    Screen(ScreenContext context, QString title) : View(std::move(title)), _context(std::move(context)) {}

    Navigator& navigator() const { return _context.navigator; }
    ViewType type() const { return _context.type; }
    const ViewData& viewData() const { return *_context.data; }
    void setViewData(ViewData data) { *_context.data = std::move(data); }

    /// The data as a T; null if it is something else.
    template<typename T>
    std::shared_ptr<T> record() const
    {
        return dataAs<T>(viewData());
    }

    /// Opens the screen that the workflow names. It gets the same object, or what the workflow makes of it.
    void moveOn() const;
    /// Likewise with a copy, so that later answers never reach this screen's data.
    void moveOnWithCopy() const;

private:
    ScreenContext _context;
};

} // namespace lorvane
