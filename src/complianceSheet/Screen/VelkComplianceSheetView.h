#pragma once

#include "platform/widgets/View.h"

#include <memory>

class QLayout;

namespace lorvane {

class Book;
class ScrollPanel;
class SheetHeader;
class SharedSignOff;

/// The last screen of every walk-through: read the sheet, sign it, save it.
class VelkComplianceSheetView : public View
{
    Q_OBJECT

public:
    /// Throws std::invalid_argument without a book.
    explicit VelkComplianceSheetView(std::shared_ptr<Book> book);

signals:
    void startAgainWanted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* makeButtonRow();
    void onClickGeneratePDF();

    std::shared_ptr<Book> _book;
    SheetHeader* _header;
    ScrollPanel* _pages;
    SharedSignOff* _signOff;
};

} // namespace lorvane
