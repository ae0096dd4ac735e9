#include "services/xml/GeocodeResponse.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace lorvane {

namespace {

/// Characters. A postal address takes a few hundred at most.
constexpr qsizetype MaximumAddressLength = 1000;

using Binding = std::pair<QStringView, std::function<void()>>;

/// Reads the children of the current element, each by the binding of its name, and skips the others.
void readChildren(QXmlStreamReader& reader, std::initializer_list<Binding> bindings)
{
    while (reader.readNextStartElement()) {
        const auto* binding = std::ranges::find(bindings, reader.name(), &Binding::first);
        if (binding == bindings.end())
            reader.skipCurrentElement();
        else
            binding->second();
    }
}

std::function<void()> textInto(QString& field, QXmlStreamReader& reader)
{
    return [&] { field = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); };
}

GeocodeResponse_type::Result readResult(QXmlStreamReader& reader)
{
    GeocodeResponse_type::Result result;
    auto& location = result.geometry.location;
    const auto readLocation = [&] {
        readChildren(reader, {{u"lat", textInto(location.lat, reader)}, {u"lng", textInto(location.lng, reader)}});
    };
    const auto readGeometry = [&] { readChildren(reader, {{u"location", readLocation}}); };
    readChildren(reader,
                 {{u"formatted_address", textInto(result.formatted_address, reader)}, {u"geometry", readGeometry}});
    return result;
}

/// Only entity tricks need a document type, and so an entity of the answer's own. Judged on what the parser reads, so
/// that an encoding cannot hide either; the parser stops at the document type, before anything in it is used.
bool isPlainXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
    }
    return !reader.hasError();
}

} // namespace

std::optional<GeocodeResponse_type> readGeocodeResponse(const QByteArray& xml)
{
    if (!isPlainXml(xml))
        return std::nullopt;

    QXmlStreamReader reader(xml);
    GeocodeResponse_type response;
    if (reader.readNextStartElement()) {
        readChildren(reader, {{u"status", textInto(response.status, reader)},
                              {u"result", [&] { response.result.push_back(readResult(reader)); }}});
    }
    const bool isAddressAbsurd = std::ranges::any_of(
        response.result, [](const auto& result) { return result.formatted_address.size() > MaximumAddressLength; });
    return isAddressAbsurd ? std::nullopt : std::optional(std::move(response));
}

} // namespace lorvane
