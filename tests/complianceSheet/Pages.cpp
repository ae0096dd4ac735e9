/*
 * Turns a page of the compliance sheet into marked plain text, which tests compare with the stored
 * typical pages. The textOf overloads go down from the page through its regions and blocks to the
 * single paragraph. The first three helpers after the unnamed namespace compare or search that
 * text; the last two read a block's picture and build a design to generate pages from.
 */
#include "Pages.h"

#include "model/TiedFacadeScaffold.h"
#include "model/VelkDesignResult.h"
#include "support/Testing.h"

#include <QRegularExpression>

#include <array>

namespace lorvane {

namespace {

QString textOf(const TextPara& line)
{
    // The bullet's value is the index, so this order must follow the enumerators; at() throws for
    // a value beyond the four.
    constexpr std::array Marks{"", "✓ ", "× ", "! "};
    // A space at the end would not show in the text, so such a message gets quotes.
    const QString message = line.Message.endsWith(' ') ? '"' + line.Message + '"' : line.Message;
    return Marks.at(static_cast<size_t>(line.Bullet)) + (line.Italic ? '_' + message + '_' : message) + '\n';
}

QString textOf(const ImagePara& image)
{
    return image.Image ? "(picture)\n" : "(no picture)\n";
}

QString textOf(const Table& table)
{
    QString text;
    for (int column = 0; column < table.ColumnCount(); ++column)
        text += QString("| %1 (%2) ").arg(table.getColumnName(column)).arg(table.getColumnWidth(column));
    text += "|\n";
    for (int row = 0; row < table.RowCount(); ++row)
        text += "| " + table.getRowValues(row).join(" | ") + " |\n";
    return text;
}

QString textOf(std::span<const Para> paragraphs)
{
    QString text;
    for (const Para& paragraph : paragraphs)
        text += std::visit([](const auto& kind) { return textOf(kind); }, paragraph);
    return text;
}

QString textOf(const Block& block)
{
    // An empty heading still gives a line with "#", which tells it from no heading at all.
    QString text = block.Heading ? ("# " + *block.Heading).trimmed() + '\n' : "";
    for (const TextPara& line : block.twoColumnProperties())
        text += "<> " + textOf(line);
    text += textOf(block.firstColumn());
    return block.secondColumn().empty() ? text : text + "-- second column\n" + textOf(block.secondColumn());
}

QString region(const QString& name, std::span<const Block> blocks)
{
    QString text;
    for (const Block& block : blocks)
        text += textOf(block);
    return text.isEmpty() ? text : "== " + name + '\n' + text;
}

QString textOf(const SinglePage& page)
{
    // Of the sign-off, only this remark is written; the other signature fields do not affect a
    // comparison.
    const QString& remark = page.SignatureData.AdditionalDescription;
    return page.Title + '\n' + page.TitleDescription + '\n' + region("diagram", page.Images)
           + region("results", page.ResultBlocks) + region("left", page.LocationLeftArray)
           + region("right", page.LocationRightArray) + region("criteria", {&page.Criteria, 1})
           + (remark.isEmpty() ? "" : "== sign-off\n" + remark + '\n');
}

QString typicalText(const QString& name)
{
    return fileContent(QString(LORVANE_TYPICAL_PAGES "/%1.txt").arg(name));
}

QStringList linesWithoutEndPunctuation(QString text)
{
    // MultilineOption lets $ match at the end of every line, where one mark goes: "2.0;" and
    // "2.0." both become "2.0".
    return text.remove(QRegularExpression("[;.]$", QRegularExpression::MultilineOption)).split('\n');
}

} // namespace

void expectTypical(const SinglePage& page, const QString& name)
{
    EXPECT_EQ(textOf(page).toStdString(), typicalText(name).toStdString());
}

QStringList newLines(const SinglePage& page, const QString& name)
{
    const QStringList typical = linesWithoutEndPunctuation(typicalText(name));
    QStringList lines = linesWithoutEndPunctuation(textOf(page));
    // A line counts as known wherever it stands in the typical page, so one that has only moved is
    // not returned.
    lines.removeIf([&](const QString& line) { return typical.contains(line); });
    return lines;
}

bool mentions(const SinglePage& page, const QString& text)
{
    return textOf(page).contains(text);
}

QString pictureIn(const Block& block)
{
    // Throws if the block opens with anything but a picture, or with a picture that is absent.
    return std::get<ImagePara>(block.GetPropertyAt(0)).Image.value().name();
}

DesignPtr typicalDesignFor(TiedFacadeScaffold& scaffold)
{
    // This changes the caller's scaffold, so call the function before a page is generated from it.
    scaffold.windFactor = std::make_shared<OffLineWindMap>();

    auto design = std::make_shared<VelkDesignResult>();
    design->bayLength = 2;
    design->isLedgerBracingRequired = true;
    design->tieDuty = design->calculatedTieDuty = 3.214;
    design->tieDutyClassification = TieDutyClassification::LightDuty;
    design->tieFrequency = 16;
    design->LegLoad = 13.5;
    return design;
}

} // namespace lorvane
