#pragma once

#include "complianceSheet/Data/Para.h"

#include <span>
#include <vector>

namespace lorvane {

/// A headed list of paragraphs, its "properties". The criteria block also has full-width ("two-column") lines, which
/// stand above its properties, and a break that parts the properties into two columns.
class Block
{
public:
    std::optional<QString> Heading;
    /// The index of the first property in the second column. Negative: there is no second column.
    int FirstColumnCount = -1;

    /// A text of three characters or fewer adds nothing, so an empty text leaves a line out.
    void AddParagraph(const QString& text, BulletType bullet, bool twoColumn = false, bool italic = false);
    void AddEmptyLine(bool twoColumn = false);
    void AddImage(std::optional<Picture> picture);
    void AddTable(Table table);
    /// The next property opens the second column.
    void AddColumnBreak();

    /// Ends the last bulleted property with "." and the earlier ones with ";". It appends, so run it once.
    void updateSuffixInBlock();

    std::span<const Para> properties() const { return _properties; }
    std::span<const Para> firstColumn() const;
    std::span<const Para> secondColumn() const;
    std::span<const TextPara> twoColumnProperties() const { return _twoColumnProperties; }

    int PropertyCount() const { return static_cast<int>(_properties.size()); }
    int TwoColumnPropertyCount() const { return static_cast<int>(_twoColumnProperties.size()); }
    /// Outside its list, each of these gives the line "Invalid Index".
    Para GetPropertyAt(int index) const;
    TextPara GetTwoColumnPropertyAt(int index) const;

private:
    void addLine(TextPara line, bool twoColumn);

    std::vector<Para> _properties;
    std::vector<TextPara> _twoColumnProperties;
};

} // namespace lorvane
