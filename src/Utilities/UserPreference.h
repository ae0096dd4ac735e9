#pragma once

#include <optional>

namespace lorvane {

/// Remembers across runs that the terms were accepted.
struct UserPreference
{
    bool agreeTermsAndConditions = false;

    /// None if nothing is stored, or nothing usable.
    static std::optional<UserPreference> Read();
    bool Write() const;
};

} // namespace lorvane
