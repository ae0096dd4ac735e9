#include "model/SiteDetails.h"

#include "platform/Store.h"
#include "platform/TextLength.h"

#include <stdexcept>

namespace lorvane {

namespace {

constexpr auto FileName = "siteDetail.txt";
constexpr auto ClassName = "SiteDetails";

void forEachField(auto& details, auto visit)
{
    visit("membershipNo", details.membershipNo);
    visit("contactNumber", details.contactNumber);
    visit("client", details.client);
    visit("companyName", details.companyName);
    visit("name", details.name);
    visit("position", details.position);
    visit("siteRef", details.siteRef);
    visit("signature", details.signature);
    visit("lastFileLocation", details.lastFileLocation);
    visit("checkerName", details.checkerName);
    visit("checkerSignature", details.checkerSignature);
}

/// Damaged bytes read as an empty record.
std::optional<SiteDetails> decoded(const QByteArray& bytes)
{
    try {
        return SiteDetails::Decrypt(bytes);
    } catch (const std::runtime_error&) {
        return SiteDetails();
    }
}

/// Takes the stored value, so that its bytes are gone before the record is packed again.
SiteDetails recordIn(Amf3::Value stored)
{
    const auto* bytes = std::get_if<QByteArray>(&stored);
    return (bytes ? decoded(*bytes) : std::nullopt).value_or(SiteDetails());
}

} // namespace

std::optional<SiteDetails> SiteDetails::Read()
{
    const Amf3::Value stored = Store::read(FileName);
    const auto* bytes = std::get_if<QByteArray>(&stored);
    if (!bytes)
        return SiteDetails();

    // Every page of a book reads the file, which is slow to unpack when the signatures are photographs.
    static std::pair<QByteArray, std::optional<SiteDetails>> latest{{}, SiteDetails()};
    if (*bytes != latest.first)
        latest = {*bytes, decoded(*bytes)};
    return latest.second;
}

bool SiteDetails::Write(const SiteDetails& details)
{
    const auto packed = Encrypt(details);
    return packed && Store::write(FileName, *packed);
}

void SiteDetails::Change(std::function<void(SiteDetails&)> change, const QString& whatIsKept)
{
    const auto changed = [change = std::move(change)](Amf3::Value stored) -> std::optional<Amf3::Value> {
        SiteDetails details = recordIn(std::move(stored));
        change(details);
        if (auto packed = Encrypt(details))
            return *std::move(packed);
        return std::nullopt;
    };
    Store::changeInTurn(FileName, changed, whatIsKept);
}

std::optional<QByteArray> SiteDetails::Encrypt(const SiteDetails& details)
{
    std::vector<Amf3::Member> members;
    forEachField(details, [&](const char* name, const auto& field) { members.push_back({name, Amf3::orNull(field)}); });
    return Store::pack(Amf3::object(ClassName, std::move(members)));
}

std::optional<SiteDetails> SiteDetails::Decrypt(const QByteArray& bytes)
{
    const auto value = Store::unpack(bytes);
    if (!value)
        throw std::runtime_error("The sign-off details are damaged");
    const auto stored = Amf3::asObject(*value, ClassName);
    if (!stored)
        return std::nullopt;

    // A text longer than a field takes comes from an earlier version or a damaged file. It is cut as it is read, so
    // that the sheet shows and prints the same text, and the next save can write it again: a byte that is not UTF-8
    // reads as a character that takes three.
    SiteDetails details;
    forEachField(details, [&]<typename T>(const char* name, std::optional<T>& field) {
        field = stored->get<T>(name);
        if constexpr (std::is_same_v<T, QString>) {
            if (field)
                field = TextLength::within(*field);
        }
    });
    return details;
}

} // namespace lorvane
