#pragma once

#include "model/WindFactor.h"
#include "platform/PageCall.h"

#include <QUrl>

namespace lorvane {

/// Lorvane's side of the wind-map page's contract (docs/wind-map-page.md): what the page is asked, and what it has
/// answered so far.
class WindMapPage
{
public:
    /// What the page's latest wind factor says of the site.
    enum class Verdict { Awaited, Valid, Invalid };

    /// Starts from the record's position and season.
    explicit WindMapPage(const WindFactor& record);

    /// For a scaffold of this height in metres.
    QUrl address(const QString& host, double height) const;
    /// A call of another name, or with the wrong number or kind of arguments, changes nothing.
    void take(const PageCall& call);

    Verdict verdict = Verdict::Awaited;
    double windFactor = 0; ///< The last valid one.
    double latitude;       ///< Degrees north, or not-a-number.
    double longitude;      ///< Degrees east, or not-a-number.
    std::optional<Season> season;

private:
    void getSeasonValue(const QJsonValue& argument);
    void getSiteLocation(const QJsonValue& argument);
    void getWindFactor(const QJsonValue& argument);

    WindSiteSurroundings _surroundings;
};

} // namespace lorvane
