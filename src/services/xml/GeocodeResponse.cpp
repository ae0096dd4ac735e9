#include "services/xml/GeocodeResponse.h"

#include "platform/TextLength.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace lorvane {

namespace {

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

/// Refuses any document type, since only a document type can declare the entities with which an answer would swell
/// itself or reach into files; an entity that it does not declare is already a parse error. The check reads tokens as
/// the parser does, so that no encoding hides a document type, and ends there, before any of its entities is used.
bool isPlainXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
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
    // A postal address takes a few hundred characters at most.
    const bool isAddressAbsurd = std::ranges::any_of(
        response.result, [](const auto& result) { return result.formatted_address.size() > TextLength::Maximum; });
    return isAddressAbsurd ? std::nullopt : std::optional(std::move(response));
}

} // namespace lorvane
