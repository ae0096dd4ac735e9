#pragma once

#include <vector>

namespace lorvane::ArrayExtension {

/// Appends `source` to `target`.
template<typename T>
void AddRange(const std::vector<T>& source, std::vector<T>& target)
{
    target.insert(target.end(), source.begin(), source.end());
}

} // namespace lorvane::ArrayExtension
