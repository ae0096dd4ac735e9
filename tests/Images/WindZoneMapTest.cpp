/*
 * Checks the drawn wind zones and the coastline at places with a known zone. The places are given
 * as longitude, then latitude, with west negative, and onMap turns them into the map's own points.
 */
#include "Images/flat/BritishIsles.h"
#include "support/Testing.h"

using namespace lorvane;
using namespace lorvane::flat;

TEST(WindZoneMap, AgreesWithTheListedCitiesAndIsWindierOnHighGroundAndInTheNorthWest)
{
    using enum WindZone;
    struct Case
    {
        const char* name;
        Place place;
        WindZone zone;
    };
    const std::vector<Case> cases{
        {"Belfast", {-5.93, 54.60}, Yellow},   {"Edinburgh", {-3.19, 55.95}, Yellow},
        {"Glasgow", {-4.25, 55.86}, Yellow},   {"Birmingham", {-1.90, 52.48}, Green},
        {"Bristol", {-2.59, 51.45}, Green},    {"Cambridge", {0.12, 52.21}, Green},
        {"Cardiff", {-3.18, 51.48}, Green},    {"Hull", {-0.34, 53.76}, Green},
        {"Leeds", {-1.55, 53.80}, Green},      {"Leicester", {-1.13, 52.64}, Green},
        {"Liverpool", {-2.96, 53.41}, Green},  {"London", {-0.13, 51.51}, Green},
        {"Manchester", {-2.24, 53.48}, Green}, {"Norwich", {1.30, 52.63}, Green},
        {"Nottingham", {-1.15, 52.95}, Green}, {"Southampton", {-1.40, 50.92}, Green},
        {"Dartmoor", {-3.99, 50.55}, Orange},  {"Buxton", {-1.91, 53.26}, Orange},
        {"Snowdon", {-4.08, 53.07}, Red},      {"Stornoway", {-6.45, 58.22}, Red},
    };

    const std::vector<ZoneArea> areas = zoneAreas();
    const QPainterPath land = coastline();
    for (const auto& [name, place, expected] : cases) {
        WindZone zone = Green;
        // Areas may overlap: the last one that holds the place decides, and a place in none stays
        // Green. The order of zoneAreas() therefore matters, since a Red patch listed before an
        // Orange one around it would read as Orange.
        for (const ZoneArea& area : areas)
            zone = area.outline.contains(onMap(place)) ? area.zone : zone;
        EXPECT_EQ(zone, expected) << name;
        EXPECT_TRUE(land.contains(onMap(place))) << name;
    }
}
