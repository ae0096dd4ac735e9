#pragma once

#include "complianceSheet/Data/SinglePage.h"

#include <concepts>
#include <cstddef>
#include <deque>

namespace lorvane {

template<typename T>
concept PageGenerator = requires(T generator)
{
    {
        generator.GenerateDocument()
        } -> std::same_as<SinglePage>;
};

/// A compliance sheet: its pages in order. A page stays at its address for as long as the book lives.
class Book
{
public:
    // The sheet screen sets these two before each save.
    bool IncludeCheckerSignature = false;
    std::optional<Picture> MyCompanyLogo;

    Book() = default;
    Q_DISABLE_COPY_MOVE(Book)

    /// Runs the generator at once and appends its page.
    void addPage(PageGenerator auto&& generator) { _pages.push_back(generator.GenerateDocument()); }
    void addPage(std::nullptr_t) {}

    /// This very book: sign-off edits must reach everyone who holds it.
    Book& clone() { return *this; }

    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Null if the book is empty.
    SinglePage* GetFirstPage() { return _pages.empty() ? nullptr : &_pages.front(); }

    // All readers share one cursor, so each starts its walk with moveToFirstPage().

    void moveToFirstPage() { _index = 0; }
    void moveToNextPage() { _index += isCurrentPageValid() ? 1 : 0; }
    bool isCurrentPageValid() const { return _index < PageCount(); }
    /// Null past the last page.
    SinglePage* CurrentPage() { return isCurrentPageValid() ? &_pages[_index] : nullptr; }

private:
    int _index = 0;
    std::deque<SinglePage> _pages;
};

} // namespace lorvane
