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
    /// Some calls may have been lost. Until the page has given a position, a season and a valid wind factor again, the
    /// site counts as invalid, so that no report of an earlier site or season reaches a sheet.
    void callsLost();

    Verdict verdict = Verdict::Awaited;
    double windFactor = 0; ///< The last valid one.
    double latitude;       ///< Degrees north, or not-a-number.
    double longitude;      ///< Degrees east, or not-a-number.
    std::optional<Season> season;

private:
    void getSeasonValue(const QJsonValue& argument);
    void getSiteLocation(const QJsonValue& argument);
    void getWindFactor(const QJsonValue& argument);
    void judge();

    WindSiteSurroundings _surroundings;
    Verdict _latestWindFactor = Verdict::Awaited; ///< Its own verdict; invalid, too, once it may have been lost.
    bool _positionLost = false;                   ///< None has come since calls were last lost.
    bool _seasonLost = false;                     ///< Nor one of these.
};

} // namespace lorvane
