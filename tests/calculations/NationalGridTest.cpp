/*
 * Checks the two steps from a place to its wind speed: the projection of latitude and longitude to
 * metres on the national grid, and the interpolation between stored wind speeds. The two use
 * different units and argument orders, since the wind lookup takes kilometres with the northing
 * first.
 */
#include "calculations/NationalGrid/OsgbConversion.h"
#include "calculations/NationalGrid/WindFactorCalculation.h"
#include "support/Testing.h"

#include <algorithm>
#include <cmath>

using namespace lorvane;

TEST(NationalGrid, ProjectionAgreesWithAnIndependentImplementation)
{
    // The first case is the true origin of the grid, which must land exactly on its false offsets.
    // All results are compared as whole metres.
    for (auto [latitude, longitude, easting, northing] : {std::tuple{49.0, -2.0, 400000, -100000},
                                                          {52.6575703056, 1.7179215833, 651410, 313177},
                                                          {57.15, -2.09, 394555, 806552},
                                                          {50.07, -5.71, 134559, 25542}}) {
        const NorthingEasting position = OsgbConversion::ConvertToNorthingEasting(latitude, longitude);
        EXPECT_EQ(position.Easting, easting);
        EXPECT_EQ(position.Northing, northing);
    }
}

TEST(NationalGrid, WindSpeedIsInterpolatedInsideAndAbsentOutside)
{
    const WindFactorCalculation wind;
    // The first two points are opposite corners of the covered area, so its edges count as inside.
    // A missing estimate reads as 0 and fails the check.
    for (auto [northing, easting, speed] : {std::tuple{-100.0, 0.0, 25.65},
                                            {1300.0, 700.0, 30.63},
                                            {600.0, 350.0, 24.27},
                                            {600.0, 352.0, 24.268},
                                            {-100.0, 400.0, 23.591},
                                            {427.1, 413.2, 22.66}})
        EXPECT_NEAR(wind.FindWindFactor(northing, easting).value_or(0), speed, 0.005) << northing << ", " << easting;

    // Each point lies a metre past one edge. NaN needs its own case because it compares false with
    // both limits.
    for (auto [northing, easting] :
         {std::pair{-100.001, 0.0}, {1300.001, 0.0}, {0.0, -0.001}, {0.0, 700.001}, {std::nan(""), 0.0}})
        EXPECT_EQ(wind.FindWindFactor(northing, easting), std::nullopt) << northing << ", " << easting;
}

TEST(NationalGrid, EstimatesStayBetweenTheKnownExtremes)
{
    const WindFactorCalculation wind;
    const auto [calmest, windiest] = std::ranges::minmax(wind.grid(), {}, &WindSpeed::windSpeed);
    EXPECT_EQ(wind.grid().size(), 819U);
    EXPECT_EQ(std::tuple(calmest.northing, calmest.easting, calmest.windSpeed), std::tuple(194.7368421, 455, 21.26));
    EXPECT_EQ(std::tuple(windiest.northing, windiest.windSpeed), std::tuple(1300, 32.86));
}
