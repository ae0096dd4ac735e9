#pragma once

#include <optional>
#include <vector>

namespace lorvane {

/// One point of the wind grid. Positions are in kilometres.
struct WindSpeed
{
    WindSpeed() = default;
    WindSpeed(double easting, double northing, double windSpeed)
        : northing(northing), easting(easting), windSpeed(windSpeed)
    {}

    double northing = 0;
    double easting = 0;
    double windSpeed = 0;
};

/// Wind speeds over the National Grid: eastings 0 to 700 km, northings −100 to 1300 km. No screen uses it.
///
/// WARNING: only the rows at northings −100, 600 and 1300 km are real. The other 36 are ESTIMATES, and must be replaced
/// before any design rests on them.
class WindFactorCalculation
{
public:
    WindFactorCalculation() { FillGrid(); }

    /// Interpolated between the four points around a position in kilometres; none outside the grid.
    std::optional<double> FindWindFactor(double northing, double easting) const;

    /// Row by row from the south, each from west to east.
    const std::vector<WindSpeed>& grid() const { return windspeedList; }

private:
    void FillGrid();

    std::vector<WindSpeed> windspeedList;
};

} // namespace lorvane
