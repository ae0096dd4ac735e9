/*
 * Builds the styled lines of a page and copies lists of them into blocks, in list order.
 */
#include "complianceSheet/DataGenerators/Lines.h"

namespace lorvane {

TextPara tick(const QString& text)
{
    return {.Message = text, .Bullet = BulletType::Tick};
}

TextPara cross(const QString& text)
{
    return {.Message = text, .Bullet = BulletType::Cross};
}

TextPara exclamation(const QString& text)
{
    return {.Message = text, .Bullet = BulletType::Exclamation};
}

TextPara plain(const QString& text)
{
    // The bullet is left at the default of TextPara.
    return {.Message = text};
}

TextPara italic(const QString& text)
{
    return {.Message = text, .Italic = true};
}

QString onlyIf(bool condition, const QString& text)
{
    // Lets a caller append an optional phrase without a branch of its own.
    return condition ? text : QString();
}

void addLines(Block& block, const Lines& lines)
{
    // Passes on text, bullet and italics only; each line is added as single-column.
    for (const TextPara& line : lines)
        block.AddParagraph(line.Message, line.Bullet, /*twoColumn=*/false, line.Italic);
}

Block blockOf(const QString& heading, const Lines& lines)
{
    Block block;
    block.Heading = heading;
    addLines(block, lines);
    return block;
}

} // namespace lorvane
