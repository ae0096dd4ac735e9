#pragma once

#include "model/Enum/Enumerations.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace lorvane {

class Geocoder;

/// What the wind step learns about a site. All copies of a scaffold record share one.
class WindFactor : public QObject
{
    Q_OBJECT

public:
    /// "low", "moderate", "high" or "extreme".
    QString getWindCategory() const;
    /// Whether the wind factor holds for spring and summer only.
    bool isSeasonal() const { return season == Season::Spring || season == Season::Summer; }
    /// Takes this position and looks up its postal address. Returns at once; SITEADDRESS_LOADED follows. A look-up of
    /// the same position that is still under way goes on, its time limit unchanged. One of another position is dropped,
    /// so that no address of an earlier position lands.
    void UpdateSiteAddress(double siteLatitude, double siteLongitude);

    double latitude = 53.74; ///< Degrees north.
    double longitude = -1.8; ///< Degrees east.
    QString SiteAddress;     ///< Empty unless a look-up found one.
    double windFactor = 26;
    std::optional<Season> season = Season::Winter;
    WindSiteSurroundings siteWindShielding = WindSiteSurroundings::Woodland;

signals:
    /// The latest look-up has ended, whatever its outcome.
    void SITEADDRESS_LOADED();

private:
    QPointer<Geocoder> _lookup;
};

/// A wind factor from the online wind-map page.
class OnLineWindMap final : public WindFactor
{};

/// A wind factor worked out from the wind-zone map.
class OffLineWindMap final : public WindFactor
{
public:
    /// Sets `windFactor` for a scaffold of this height, from 2 to 50 m. It is never below 20.
    void CalculateWindFactor(double height);

    WindTopography topography = WindTopography::Flat;
    WindZone windZone = WindZone::Green;
};

} // namespace lorvane
