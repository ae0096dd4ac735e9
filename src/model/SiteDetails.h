#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace lorvane {

/// The sign-off of the last saved sheet, with which the next one starts. Pictures are as ViewUtility encodes them.
struct SiteDetails
{
    std::optional<QString> membershipNo;
    std::optional<QString> contactNumber; ///< The contract number.
    std::optional<QString> client;
    std::optional<QString> companyName;
    std::optional<QString> name;
    std::optional<QString> position;
    std::optional<QString> siteRef;
    std::optional<QByteArray> signature;
    std::optional<QString> lastFileLocation; ///< The folder of the last saved PDF.
    std::optional<QString> checkerName;
    std::optional<QByteArray> checkerSignature;

    bool operator==(const SiteDetails&) const = default;

    /// An empty record if the file is missing or damaged; none if it holds something else. Treat the two alike.
    static std::optional<SiteDetails> Read();
    /// Replaces every stored field. Fails, and keeps the old record, if Read() could not read this one back.
    static bool Write(const SiteDetails& details);
    /// Changes the record as the writes before leave it, in turn with them and away from the caller's thread: another
    /// instance may have stored fields since the caller read them, and they stay unless the change sets them. If it
    /// cannot be kept, the user is told what was not, as in "The signature".
    static void Change(std::function<void(SiteDetails&)> change, const QString& whatIsKept);

    /// Only compresses: there is no cipher. None if the record is too large to be read back.
    static std::optional<QByteArray> Encrypt(const SiteDetails& details);
    /// None if the bytes hold something else. Throws std::runtime_error if they are damaged.
    static std::optional<SiteDetails> Decrypt(const QByteArray& bytes);
};

} // namespace lorvane
