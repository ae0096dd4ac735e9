/*
 * Collects a block's paragraphs in the order in which they are added, and hands them out as views
 * or copies. Full-width lines go to a list of their own, so neither the column break nor the
 * closing punctuation counts them. Punctuate after the last bulleted line is in, since that step
 * settles which one ends the list.
 */
#include "complianceSheet/Data/Block.h"

#include <utility>

namespace lorvane {

namespace {

constexpr int ShortestParagraph = 4;

template<typename Paragraph>
Paragraph paragraphAt(const std::vector<Paragraph>& list, int index)
{
    if (index < 0 || std::cmp_greater_equal(index, list.size()))
        return TextPara{"Invalid Index"};
    return list[index];
}

} // namespace

void Block::AddParagraph(const QString& text, BulletType bullet, bool twoColumn, bool italic)
{
    if (text.size() >= ShortestParagraph)
        addLine({.Message = text, .Italic = italic, .Bullet = bullet}, twoColumn);
}

void Block::AddEmptyLine(bool twoColumn)
{
    // Goes straight to `addLine`, because `AddParagraph` would drop a text of two characters.
    addLine({.Message = "  "}, twoColumn);
}

void Block::addLine(TextPara line, bool twoColumn)
{
    if (twoColumn)
        _twoColumnProperties.push_back(std::move(line));
    else
        _properties.emplace_back(std::move(line));
}

void Block::AddImage(std::optional<Picture> picture)
{
    _properties.emplace_back(ImagePara{std::move(picture)});
}

void Block::AddTable(Table table)
{
    _properties.emplace_back(std::move(table));
}

void Block::AddColumnBreak()
{
    FirstColumnCount = PropertyCount();
}

void Block::updateSuffixInBlock()
{
    char suffix = '.';
    // Runs backwards so that the last bulleted line takes the "." and leaves ";" for the rest: a,
    // b, c become "a;", "b;", "c.". Tables, images and unbulleted lines are passed over.
    for (int index = PropertyCount() - 1; index >= 0; --index) {
        auto* line = std::get_if<TextPara>(&_properties[index]);
        if (line && line->Bullet != BulletType::None)
            line->Message += std::exchange(suffix, ';');
    }
}

std::span<const Para> Block::firstColumn() const
{
    // A break with nothing after it does not count: with three properties and a break at 3,
    // everything stays in the first column.
    const bool hasBreak = FirstColumnCount >= 0 && FirstColumnCount < PropertyCount();
    return hasBreak ? properties().first(FirstColumnCount) : properties();
}

std::span<const Para> Block::secondColumn() const
{
    return properties().subspan(firstColumn().size());
}

Para Block::GetPropertyAt(int index) const
{
    return paragraphAt(_properties, index);
}

TextPara Block::GetTwoColumnPropertyAt(int index) const
{
    return paragraphAt(_twoColumnProperties, index);
}

} // namespace lorvane
