/*
 * Runs tables of inputs and expected results through the wind and design calculations. A wind
 * factor is put into a category or worked out offline from the site, and height and surroundings
 * give an exposure factor. Tie duty is sorted into classes, and a single-standard safe height is
 * turned into a double-standard result. The tests share no state, so a failing row points at one
 * calculation.
 */
#include "model/GlobalMethod.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

using namespace lorvane;
using enum WindSiteSurroundings;

TEST(WindFactor, CategoryIncludesItsUpperLimit)
{
    // The limit of 22 has a little tolerance, as 22.0000005 is still low, but 30.01 is already
    // past 30.
    for (auto [factor, category] :
         {std::pair{22.0000005, "low"}, {22.1, "moderate"}, {26.0, "moderate"}, {30.0, "high"}, {30.01, "extreme"}}) {
        WindFactor wind;
        wind.windFactor = factor;
        EXPECT_EQ(wind.getWindCategory(), category) << factor;
    }
}

TEST(WindFactor, OfflineFactorFollowsZoneTopographySeasonAndShelter)
{
    using enum WindZone;
    using enum WindTopography;
    using enum Season;
    // Two different sites, one of them 2 high, come out at exactly 20.0, the lowest result here.
    for (auto [zone, topography, season, surroundings, height, expected] :
         {std::tuple{Red, SteepCliff, Winter, Sea, 16, 43.0},
          {Red, ModerateHill, Summer, Country, 16, 33.6},
          {Orange, ModerateCliff, Autumn, Country, 50, 36.0},
          {Yellow, SteepHill, Spring, Sea, 2, 27.72},
          {Green, Flat, Summer, Country, 16, 20.16},
          {Green, Flat, Winter, Woodland, 16, 21.81},
          {Green, Flat, Summer, Woodland, 16, 20.0},
          {Red, SteepCliff, Winter, City, 16, 33.56},
          {Yellow, Flat, Winter, Woodland, 2, 20.0}}) {
        OffLineWindMap wind;
        wind.windZone = zone;
        wind.topography = topography;
        wind.season = season;
        wind.siteWindShielding = surroundings;
        wind.CalculateWindFactor(height);
        EXPECT_NEAR(wind.windFactor, expected, 0.005);
    }
}

TEST(ExposureFactor, IsInterpolatedUpToFiftyMetres)
{
    // The first row fixes the tuple's type for the others, so it needs 16.0: with a plain 16, the
    // height 12.4 would be cut to 12. The tolerance of 1e-9 shows that results are not rounded to
    // hundredths: 49.5 gives 3.675, not 3.68. Above 50 the factor is 0.
    for (auto [height, surroundings, expected] : {std::tuple{16.0, Sea, 3.1},
                                                  {12.4, Woodland, 2.56},
                                                  {20.0, City, 2.99},
                                                  {0.8, City, 1.07},
                                                  {49.5, Country, 3.675},
                                                  {50.0, Country, 3.68},
                                                  {50.5, Sea, 0.0}})
        EXPECT_NEAR(GlobalMethod::GetExposureFactor(height, surroundings), expected, 1e-9) << height;
}

TEST(TieDuty, ClassFollowsTheDutyRoundedToHundredths)
{
    using enum TieDutyClassification;
    // The limit for very light duty is 2.70 after rounding: 2.704 becomes 2.70 and stays within
    // it, 2.706 becomes 2.71 and does not. Zero and negative duties have no class.
    for (auto [duty, expected] : {std::pair{-1.0, None},
                                  {0.0, None},
                                  {2.704, VeryLightDuty},
                                  {2.706, LightDuty},
                                  {3.51, StandardDutyClassA},
                                  {6.1, StandardDutyClassA},
                                  {9.1, StandardDutyClassB},
                                  {12.2, HeavyDuty},
                                  {12.21, ExtraTies}})
        EXPECT_EQ(getTieDutyClassification(duty), expected) << duty << " kN";
}

TEST(DoubleStandards, GainLessAndNeedAFootLiftInMoreWind)
{
    // A single height of 12 becomes 24 (twice) in wind 24, 21 (1.75 times) from 26 to 30, and 18
    // (1.5 times) at 30.01. For 26 the result is 50, not 52, so it is capped. The second figure
    // fits 20 - 12 + 2 = 10 and 20 - 26 + 2 = -4, where 20 is the scaffold's height.
    for (auto [windFactor, singleHeight, expected] : {std::tuple{24.0, 12, DoubleStandardDesResult{24, 10, false}},
                                                      {26.0, 12, {21, 10, true}},
                                                      {30.0, 12, {21, 10, true}},
                                                      {30.01, 12, {18, 10, true}},
                                                      {20.0, 26, {50, -4, false}}}) {
        const auto scaffold = scaffoldInWind(windFactor);
        scaffold->height = 20;
        VelkDesignResult design;
        design.safeHeight = singleHeight;
        EXPECT_EQ(DoubleStandardDesResult::CalculateDoubleStandardDesignResult(*scaffold, design), expected)
            << windFactor;
    }
}
