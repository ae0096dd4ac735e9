#include "complianceSheet/Pdf/SignOffLayout.h"

#include "complianceSheet/Pdf/PageFlow.h"

#include <algorithm>

namespace lorvane {

using namespace SheetStyles;

namespace {

constexpr double expectedSignatureHeight = 45;
constexpr double specialLeftMargin = 7;
constexpr double PanelTextStart = margin + 2;
/// How far below the top of its title's line the grey starts.
constexpr double PanelOffset = 2;
/// The least grey above and below the content.
constexpr double PanelPadding = 1;
/// The lowest that the grey reaches on a page.
constexpr double PanelLimit = pageHeight - bottomBand + PanelOffset;
constexpr double FootnoteGap = 2;
constexpr double RowHeight = 5;
constexpr double SignatureHeight = 8;

constexpr QColor PanelGrey{0xEC, 0xEC, 0xEC};
constexpr QColor DashGrey{0x92, 0x92, 0x96};
constexpr double DashThickness = 0.25;

/// The place of a label and its value.
struct Pair
{
    double x;
    double labelWidth;
    double valueWidth;
    double dashLength;

    PageFlow::Cell label() const { return {x, labelWidth, RowHeight}; }
    PageFlow::Cell value() const { return {x + labelWidth, valueWidth, RowHeight}; }
};

constexpr Pair LeftPair{PanelTextStart, 38, 54, 4};
constexpr Pair RightPair{column2Start, 32, 62, 3.2};
constexpr Pair NotesPair{PanelTextStart, 38, pageWidth - 2 * PanelTextStart - 38, 3.22};

constexpr PageFlow::Cell Footnote{specialLeftMargin, pageWidth - 2 * specialLeftMargin, RowHeight, paragraphTextItalic};

void addTextWithLabel(PageFlow& flow, const Pair& pair, const QString& label, const QString& value)
{
    const auto addValue = [&] {
        const PageFlow::Cell cell = pair.value();
        flow.addText(cell, value);
        flow.page().drawDashedLine({cell.x, flow.y()}, {cell.x + cell.width, flow.y()}, DashGrey, DashThickness,
                                   pair.dashLength);
    };
    flow.addColumns({[&] { flow.addText(pair.label(), label); }, addValue});
}

void addImageWithLabel(PageFlow& flow, const Pair& pair, const QString& label, const std::optional<Picture>& picture)
{
    const auto addValue = [&] {
        if (picture)
            flow.addPicture(pair.value().x, sizeAtHeight(*picture, SignatureHeight, pair.valueWidth), *picture);
    };
    flow.addColumns({[&] { flow.addText(pair.label(), label); }, addValue});
}

void addRow(PageFlow& flow, const QString& leftLabel, const QString& leftValue, const QString& rightLabel,
            const QString& rightValue)
{
    flow.addColumns({[&] { addTextWithLabel(flow, LeftPair, leftLabel, leftValue); },
                     [&] { addTextWithLabel(flow, RightPair, rightLabel, rightValue); }});
}

void addSignedRow(PageFlow& flow, const QString& nameLabel, const QString& name, const QString& signLabel,
                  const std::optional<Picture>& signature)
{
    flow.keepTogether(signature ? SignatureHeight : RowHeight);
    flow.addColumns({[&] { addTextWithLabel(flow, LeftPair, nameLabel, name); },
                     [&] { addImageWithLabel(flow, RightPair, signLabel, signature); }});
}

void addPanelContent(PageFlow& flow, const Signature& s, bool includeChecker)
{
    if (!s.Title.isEmpty()) {
        // Set low in its line, which starts above the grey.
        flow.addSpace(PanelPadding);
        flow.addSubTitle(PanelTextStart, s.Title);
        flow.addSpace(-PanelPadding);
    }
    flow.addNormalLabel({PanelTextStart, twoColumnWidth}, s.AdditionalDescription);
    flow.addSpace();
    addRow(flow, s.ContractNo, s.ContractNoValue, s.Client, s.ClientValue);
    flow.addSpace();
    addRow(flow, s.Company, s.CompanyValue, s.ScaffoldRef, s.ScaffoldRefValue);
    flow.addSpace();
    addRow(flow, s.MembershipNumber, s.MembershipNumberValue, s.SiteReference, s.SiteReferenceValue);
    flow.addSpace();
    addSignedRow(flow, s.Name, s.NameValue, s.Sign, s.SignValue);
    flow.addSpace();
    addRow(flow, s.Position, s.PositionValue, s.Date, s.DateValue);
    if (includeChecker) {
        flow.addSpace(3);
        addSignedRow(flow, s.CheckerName, s.CheckerNameValue, s.CheckerSign, s.CheckerSignValue);
    }
    addTextWithLabel(flow, NotesPair, s.Notes, s.NotesValue);
}

double leastPanelHeight(const Signature& signOff, bool includeChecker)
{
    constexpr int CharactersPerRow = 40;
    const qsizetype extraRows = (signOff.AdditionalDescription.isEmpty() ? 0 : 1)
                                + signOff.SiteReferenceValue.size() / CharactersPerRow + (includeChecker ? 2 : 0);
    return expectedSignatureHeight + RowHeight * static_cast<double>(extraRows);
}

/// The grey of every page between the two positions, none of it lower than `limit`.
void drawPanel(PageFlow& flow, PageFlow::Position top, PageFlow::Position bottom, double limit)
{
    for (int page = top.page; page <= bottom.page; ++page) {
        const double from = page == top.page ? top.y : flow.runOverTop() - PanelPadding;
        const double to = page == bottom.page ? bottom.y : limit;
        flow.page(page).drawRectangleBeneath({margin, from, twoColumnWidth, to - from}, PanelGrey, PanelGrey);
    }
}

/// The lines under the panel: none without the first footnote, and the second only with the checker's signature.
QStringList footnoteLines(const Signature& signOff, bool includeChecker)
{
    if (signOff.AdditionalNotes.isEmpty())
        return {};
    QStringList lines = Footnote.linesOf(signOff.AdditionalNotes);
    if (includeChecker && !signOff.AdditionalNotes2.isEmpty())
        lines += Footnote.linesOf(signOff.AdditionalNotes2);
    return lines;
}

} // namespace

void CreateSignaturePane(PageFlow& flow, const Signature& signOff, bool includeChecker)
{
    // The footnotes belong to the page that the panel ends on, so the panel leaves room for them on each of its pages.
    const QStringList footnotes = footnoteLines(signOff, includeChecker);
    const double footnotesHeight = Footnote.heightOf(footnotes);
    const double limit = PanelLimit - footnotesHeight;

    const double leastHeight = leastPanelHeight(signOff, includeChecker);
    flow.checkForNewPage(leastHeight + footnotesHeight);
    const PageFlow::Position top{flow.position().page, flow.y() + PanelOffset};

    flow.allowIntoBottomBand(PanelOffset - PanelPadding - footnotesHeight);
    addPanelContent(flow, signOff, includeChecker);

    const PageFlow::Position leastBottom{top.page, std::min(top.y + leastHeight, limit)};
    const PageFlow::Position bottom = std::max(leastBottom, {flow.position().page, flow.y() + PanelPadding});
    drawPanel(flow, top, bottom, limit);

    if (footnotes.isEmpty())
        return;
    // Where the content leaves the panel part empty, the footnotes must still start clear of the grey.
    flow.addSpace(std::max(FootnoteGap, bottom.y - flow.y()));
    flow.allowIntoBottomBand(bottomBand);
    flow.addLines(Footnote, footnotes);
}

} // namespace lorvane
