#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace lorvane {

/// The user's company logo, kept from one sheet to the next.
struct MyDetails
{
    std::optional<QByteArray> CompanyLogo; ///< As ViewUtility encodes a picture.

    /// An empty record if nothing is stored, or nothing usable.
    static MyDetails Read();
    static bool Write(const MyDetails& details);
    /// As SiteDetails::Change().
    static void Change(std::function<void(MyDetails&)> change, const QString& whatIsKept);
};

} // namespace lorvane
