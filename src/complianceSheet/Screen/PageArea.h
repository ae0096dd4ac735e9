#pragma once

#include "complianceSheet/Screen/SheetMetrics.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace lorvane {

class Book;
class PageView;
class ScrollArea;

/// The pages of a book, one below the other, as the content of a scrolling area that is as wide as the screen.
///
/// The pages and their controls are made once. A new size only moves them, so whatever the user has typed, ticked or
/// selected stays as it is.
class PageArea : public QWidget
{
public:
    PageArea(Book& book, ScrollArea* scroller);

    const std::vector<PageView*>& pages() const { return _pages; }

private:
    /// A text, and how far it starts below the top of the view.
    struct Place
    {
        size_t text;
        int offset;
    };

    /// Fits the pages to the scrolling area's new size. The text at its top stays there, and an input that is being
    /// typed in stays in view.
    void refreshControls();
    std::vector<int> textTops() const;
    std::optional<Place> currentPlace() const;
    QWidget* focusInView() const;
    void stackPages();

    ScrollArea* _scroller;
    std::vector<PageView*> _pages;
    SheetMetrics::Columns _columns;
    int _heightInView = 0;
    /// Kept until the user scrolls, so that the many steps of dragging a window's edge do not add up to a drift.
    std::optional<Place> _place;
    int _positionAtPlace = 0;
};

} // namespace lorvane
