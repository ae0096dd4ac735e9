#pragma once

#include "SafeHeightTable/FileReader.h"

#include <limits>
#include <string>
#include <vector>

namespace lorvane {

/// Finds the first row of a table whose columns hold given whole numbers. Fields are compared as text, so "02" and
/// "2.0" are not 2.
class Condition
{
public:
    /// Matches any field.
    static constexpr int Wildcard = std::numeric_limits<int>::min();

    void addCondition(int column, int value);
    void clearConditions() { _expected.clear(); }

    /// The row's fields, which point into `lines`.
    std::optional<std::vector<std::string_view>> getMatchingRow(const Lines& lines) const;

private:
    bool matches(std::string_view line) const;

    /// By column; none for the wildcard.
    std::vector<std::optional<std::string>> _expected;
};

} // namespace lorvane
