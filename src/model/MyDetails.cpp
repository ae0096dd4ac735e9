/*
 * Keeps the logo record in one stored file, converting it to and from an AMF3 object with a single
 * member. Read and Write each do one half of that, while Change gives the store a function that
 * does both around the caller's edit.
 */
#include "model/MyDetails.h"

#include "platform/Store.h"

namespace lorvane {

namespace {
constexpr auto FileName = "myDetails.txt";
constexpr auto ClassName = "MyDetails";
constexpr auto LogoMember = "CompanyLogo";

MyDetails recordIn(const Amf3::Value& stored)
{
    const auto object = Amf3::asObject(stored, ClassName);
    return {object ? object->get<QByteArray>(LogoMember) : std::nullopt};
}

Amf3::Value valueOf(const MyDetails& details)
{
    return Amf3::object(ClassName, {{LogoMember, Amf3::orNull(details.CompanyLogo)}});
}

} // namespace

MyDetails MyDetails::Read()
{
    return recordIn(Store::read(FileName));
}

bool MyDetails::Write(const MyDetails& details)
{
    return Store::write(FileName, valueOf(details));
}

void MyDetails::Change(std::function<void(MyDetails&)> change, const QString& whatIsKept)
{
    // The callback is moved into the lambda because the store may run it after Change has
    // returned, so whatever it captures must live that long.
    const auto changed = [change = std::move(change)](const Amf3::Value& stored) -> std::optional<Amf3::Value> {
        MyDetails details = recordIn(stored);
        change(details);
        return valueOf(details);
    };
    Store::changeInTurn(FileName, changed, whatIsKept);
}

} // namespace lorvane
