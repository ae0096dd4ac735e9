#pragma once

#include "complianceSheet/Data/SinglePage.h"
#include "complianceSheet/Screen/SheetCanvas.h"
#include "complianceSheet/Screen/SheetMetrics.h"

namespace lorvane {

class SignatureBlock;

/// One page of the book as a sheet of paper, ending with its sign-off panel.
class PageView : public SheetCanvas
{
public:
    PageView(SinglePage& page, QWidget* parent);

    SignatureBlock* signatureBlock() const { return _signatureBlock; }

    /// Sets the text anew and takes the size that it needs.
    void layOut(const SheetMetrics::Columns& columns);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Each of these starts at a given place and returns the y at which it ends.
    int addTitles(QPoint at);
    int addRow(const auto& firstColumn, const auto& secondColumn, QPoint at);
    int addCriteria(QPoint at);
    int addHeading(const std::optional<QString>& heading, QPoint at, int width);
    int addParagraph(const QString& text, const TextLook& look, QPoint at, int width);
    int addTableRow(const Table& table, const QStringList& cells, const ContainerSkin& skin, QPoint at);

    // The things that a column is made of.
    int addColumn(const auto& contents, QPoint at);
    int add(const Block& block, QPoint at);
    int add(const Para& paragraph, QPoint at);
    int add(const TextPara& paragraph, QPoint at);
    int add(const ImagePara& paragraph, QPoint at);
    int add(const Table& table, QPoint at);

    const SinglePage& _page;
    SignatureBlock* _signatureBlock;
    SheetMetrics::Columns _columns;
};

} // namespace lorvane
