#include "services/xml/GeocodeResponse.h"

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

/// Judged on the bytes, since the parser works through a document type before it reports one. Without its zero bytes,
/// UTF-16 or UTF-32 markup reads as ASCII.
bool declaresDocumentType(QByteArray xml)
{
    return xml.replace('\0', "").contains("<!DOCTYPE");
}

} // namespace

std::optional<GeocodeResponse_type> readGeocodeResponse(const QByteArray& xml)
{
    if (declaresDocumentType(xml))
        return std::nullopt;

    QXmlStreamReader reader(xml);
    GeocodeResponse_type response;
    if (reader.readNextStartElement()) {
        readChildren(reader, {{u"status", textInto(response.status, reader)},
                              {u"result", [&] { response.result.push_back(readResult(reader)); }}});
    }
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? std::nullopt : std::optional(std::move(response));
}

} // namespace lorvane
