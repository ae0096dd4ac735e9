#include "model/MyDetails.h"

#include "platform/Store.h"

namespace lorvane {

namespace {
constexpr auto FileName = "myDetails.txt";
constexpr auto ClassName = "MyDetails";
constexpr auto LogoMember = "CompanyLogo";
} // namespace

MyDetails MyDetails::Read()
{
    const auto stored = Amf3::asObject(Store::read(FileName), ClassName);
    return {stored ? stored->get<QByteArray>(LogoMember) : std::nullopt};
}

bool MyDetails::Write(const MyDetails& details)
{
    return Store::write(FileName, Amf3::object(ClassName, {{LogoMember, Amf3::orNull(details.CompanyLogo)}}));
}

} // namespace lorvane
