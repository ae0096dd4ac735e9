/*
 * Finds a table row by comparing its leading columns with expected texts, splitting lines and
 * fields lazily.
 */
#include "SafeHeightTable/Condition.h"

#include <algorithm>

namespace lorvane {

void Condition::addCondition(int column, int value)
{
    const auto index = static_cast<size_t>(column);
    // Columns skipped over are filled with empty optionals, which act as wildcards.
    _expected.resize(std::max(_expected.size(), index + 1));
    _expected[index] = value == Wildcard ? std::nullopt : std::optional(std::to_string(value));
}

std::optional<std::vector<std::string_view>> Condition::getMatchingRow(const Lines& lines) const
{
    Splitter rows = lines.split();
    while (const auto line = rows.next()) {
        if (!matches(*line))
            continue;
        std::vector<std::string_view> row;
        Splitter fields(*line, ',');
        while (const auto field = fields.next())
            row.push_back(*field);
        return row;
    }
    return std::nullopt;
}

bool Condition::matches(std::string_view line) const
{
    Splitter fields(line, ',');
    // `all_of` runs in column order and draws one field for each expectation, so a row that is too
    // short fails and extra fields are ignored.
    return !line.empty() && std::ranges::all_of(_expected, [&](const auto& expected) {
        const auto field = fields.next();
        return field && (!expected || *field == *expected);
    });
}

} // namespace lorvane
