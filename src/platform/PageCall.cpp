/*
 * Recognises page calls that arrive as navigation addresses and decodes them. The address is
 * percent-decoded, the text after the marker is read as Base64, and the result as a JSON object.
 * The test and the decoder cut the record out in the same way, so an address can pass the first
 * and still give nothing in the second.
 */
#include "platform/PageCall.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lorvane {

namespace {

/// The text between the first marker and the second, or the end.
std::optional<QByteArray> recordIn(const QByteArray& address, const QByteArray& marker)
{
    // Decoded before the search, since the marker's brackets may arrive as %5B and %5D.
    const QByteArray decoded = QByteArray::fromPercentEncoding(address);
    const qsizetype first = decoded.indexOf(marker);
    if (first < 0)
        return std::nullopt;

    const QByteArray rest = decoded.mid(first + marker.size());
    const qsizetype second = rest.indexOf(marker);
    return second < 0 ? rest : rest.first(second);
}

} // namespace

QByteArray pageCallMarker(const QString& os)
{
    return QByteArray(os == "IOS" ? "about" : PageCallScheme) + ":[SWVData]";
}

bool isPageCall(const QByteArray& address, const QByteArray& marker)
{
    return recordIn(address, marker).has_value();
}

std::optional<PageCall> readPageCall(const QByteArray& address, const QByteArray& marker)
{
    const QByteArray json = QByteArray::fromBase64(recordIn(address, marker).value_or(QByteArray()));
    const QJsonObject record = QJsonDocument::fromJson(json).object();
    const QJsonValue method = record["method"];
    const QJsonValue arguments = record["arguments"];
    if (!method.isString() || !arguments.isArray())
        return std::nullopt;
    return PageCall{method.toString(), arguments.toArray()};
}

} // namespace lorvane
