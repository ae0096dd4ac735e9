#pragma once

#include "model/Enum/Enumerations.h"

#include <QPainterPath>

#include <vector>

// The geography of the wind-zone map, in the map's own units.

namespace lorvane::flat {

constexpr QSizeF MapSize{560, 770};

/// In degrees east and north.
struct Place
{
    double longitude = 0;
    double latitude = 0;
};

/// A sinusoidal projection.
QPointF onMap(Place place);

QPainterPath coastline();

struct ZoneArea
{
    WindZone zone;
    QPainterPath outline;
};

/// Each area lies over the ones before it, and land outside them all is in the green zone.
/// The areas are indicative: drawn by eye from the lie of the land, erring to the windier zone.
std::vector<ZoneArea> zoneAreas();

} // namespace lorvane::flat
