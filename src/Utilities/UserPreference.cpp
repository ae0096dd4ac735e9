/*
 * Keeps the acceptance of the terms as a one-member object in the store, packed on writing and
 * unpacked on reading.
 */
#include "Utilities/UserPreference.h"

#include "platform/Store.h"

namespace lorvane {

namespace {
constexpr auto FileName = "UserPreference.txt";
constexpr auto ClassName = "UserPreference";
constexpr auto AgreedMember = "agreeTermsAndConditions";
} // namespace

std::optional<UserPreference> UserPreference::Read()
{
    const auto stored = Amf3::asObject(Store::unpack(Store::read(FileName)).value_or(Amf3::Null()), ClassName);
    if (!stored)
        return std::nullopt;
    // An object without a usable member counts as not agreed.
    return UserPreference{stored->get<bool>(AgreedMember).value_or(false)};
}

bool UserPreference::Write() const
{
    const auto packed = Store::pack(Amf3::object(ClassName, {{AgreedMember, agreeTermsAndConditions}}));
    // Nothing is written if packing fails.
    return packed && Store::write(FileName, *packed);
}

} // namespace lorvane
