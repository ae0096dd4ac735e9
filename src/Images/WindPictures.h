#pragma once

#include "model/Enum/Enumerations.h"
#include "platform/Picture.h"

/// The pictures of the wind step.
namespace lorvane::WindPictures {

Picture surroundings(WindSiteSurroundings surroundings);
Picture topography(WindTopography topography);
/// `Summer` or `Winter`.
Picture season(Season season);

/// The British Isles in four wind zones. The boundaries are indicative, and err to the windier zone.
Picture windZoneMap();
/// A rounded square in the zone's colour on the map.
Picture zoneSwatch(WindZone zone);

} // namespace lorvane::WindPictures
