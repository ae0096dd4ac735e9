/*
 * Stacks a book's pages in a scrolling area and refits them whenever that area is resized.
 * refreshControls first notes the text at the top of the view and the input in use, then lays out
 * and stacks the pages, and last scrolls back to both. The notes must come first, as they depend
 * on the old layout.
 */
#include "complianceSheet/Screen/PageArea.h"

#include "complianceSheet/Data/Book.h"
#include "complianceSheet/Screen/PageView.h"
#include "complianceSheet/Screen/SignatureBlock.h"
#include "components/ScrollArea.h"
#include "platform/Platform.h"

#include <algorithm>

namespace lorvane {

namespace {
constexpr int PageGap = 24;
constexpr int EndMargin = 8;
} // namespace

PageArea::PageArea(Book& book, ScrollArea* scroller) : _scroller(scroller)
{
    setObjectName("_mainVGroup");
    scroller->setWidgetResizable(false);
    scroller->setWidget(this);
    connect(scroller, &ScrollArea::resized, this, &PageArea::refreshControls);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::ground);
    scroller->setPalette(colours);

    for (book.moveToFirstPage(); book.isCurrentPageValid(); book.moveToNextPage())
        _pages.push_back(new PageView(*book.CurrentPage(), this));
}

void PageArea::refreshControls()
{
    // A position other than the one set last time means that the view was scrolled since, so the
    // old place no longer holds.
    if (_scroller->position() != _positionAtPlace)
        _place = currentPlace();
    QWidget* focus = focusInView();

    const auto columns = SheetMetrics::columnsFor(_scroller->width(), Platform::current().screenDpi());
    if (std::exchange(_columns, columns) != columns) {
        for (PageView* page : _pages)
            page->layOut(columns);
    }
    stackPages();

    // A text at 500 seen from position 480 has offset 20. If the new layout puts it at 650, the
    // view goes to 630.
    if (_place)
        _scroller->setPosition(textTops()[_place->text] - _place->offset);
    if (focus) {
        const int middle = focus->mapTo(this, focus->rect().center()).y();
        _scroller->ensureVisible(0, middle, 0, focus->height());
    }
    _positionAtPlace = _scroller->position();
    _heightInView = _scroller->height();
}

std::vector<int> PageArea::textTops() const
{
    std::vector<int> tops;
    for (const PageView* page : _pages) {
        // Place::text is an index into this list, so the order must not depend on the layout.
        for (const SheetCanvas* canvas : std::initializer_list<const SheetCanvas*>{page, page->signatureBlock()}) {
            const int canvasTop = canvas->mapTo(this, QPoint()).y();
            for (const int top : canvas->textTops())
                tops.push_back(canvasTop + top);
        }
    }
    return tops;
}

std::optional<PageArea::Place> PageArea::currentPlace() const
{
    const int position = _scroller->position();
    // At the very top no text is held, and the view is left there.
    if (position == 0)
        return std::nullopt;

    const std::vector<int> tops = textTops();
    const auto nearest = std::ranges::min_element(tops, {}, [&](int top) { return std::abs(top - position); });
    return Place{size_t(nearest - tops.begin()), *nearest - position};
}

QWidget* PageArea::focusInView() const
{
    QWidget* focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus) || !focus->testAttribute(Qt::WA_InputMethodEnabled))
        return nullptr;
    // Uses the height saved by the last refresh, because the scrolling area already has its new
    // one.
    const QRect inView(0, _scroller->position(), width(), _heightInView);
    return inView.intersects({focus->mapTo(this, QPoint()), focus->size()}) ? focus : nullptr;
}

void PageArea::stackPages()
{
    const int width = _scroller->width();
    int top = EndMargin;
    for (PageView* page : _pages) {
        page->move((width - page->width()) / 2, top);
        top += page->height() + PageGap;
    }
    // The loop adds a gap after the last page too, which is swapped for the end margin: one page
    // of 1000 gives 1032 - 24 + 8 = 1016. Without pages the sum is -8, hence the floor of 0.
    resize(width, std::max(0, top - PageGap + EndMargin));
}

} // namespace lorvane
