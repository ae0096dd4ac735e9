#pragma once

#include <map>
#include <memory>

namespace lorvane::DictionaryExtension {

/// A new map with the same keys, each holding a clone of its value.
template<typename Key, typename Value>
std::map<Key, std::shared_ptr<Value>> Clone(const std::map<Key, std::shared_ptr<Value>>& map)
{
    std::map<Key, std::shared_ptr<Value>> copy;
    for (const auto& [key, value] : map)
        copy.emplace(key, value->clone());
    return copy;
}

template<typename Key, typename Value>
int Count(const std::map<Key, Value>& map)
{
    return static_cast<int>(map.size());
}

} // namespace lorvane::DictionaryExtension
