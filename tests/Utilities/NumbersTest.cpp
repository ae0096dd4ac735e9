/*
 * Pins down the number and text helpers at the values where a small change of method would show:
 * comparison within a tolerance, rounding of halves, printed figures, and the order in which
 * platform names are matched.
 */
#include "Utilities/MathUtility.h"
#include "Utilities/NumberComparer.h"
#include "Utilities/Utility.h"
#include "Utilities/VelkMath.h"
#include "harness/ScriptedPlatform.h"
#include "support/Testing.h"

using namespace lorvane;

TEST(NumberComparer, NumbersWithinAMillionthAreEqual)
{
    using namespace NumberComparer;
    EXPECT_TRUE(isEqual(1, 1.0000009));
    EXPECT_FALSE(isEqual(1, 1.000002));
    EXPECT_TRUE(isLessThanOrEqual(22.0000005, 22));
    EXPECT_TRUE(isGreaterThanOrEqual(15.9999996, 16));
    // The strict comparisons leave out the tolerance, so two numbers that count as equal are never
    // also greater or less.
    EXPECT_FALSE(isGreaterThan(1.0000005, 1));
    EXPECT_FALSE(isLessThan(1, 1.0000005));
    EXPECT_TRUE(isGreaterThan(1.000002, 1));
}

TEST(Rounding, HalvesGoUpWithNoDecimalCorrection)
{
    using enum RoundToDigitType;
    // 1.005 is stored slightly below its written value, so it rounds down to 1.0. Halves go up,
    // not away from zero: -2.5 becomes -2.
    for (auto [value, digits, expected] :
         {std::tuple{6.15, One, 6.2}, {6.14, One, 6.1}, {2.45, One, 2.5}, {1.005, Two, 1.0}, {-2.5, None, -2.0}})
        EXPECT_EQ(MathUtility::RoundToDigit(value, digits), expected) << value;
    EXPECT_EQ(MathUtility::RoundToDigit(1.234567, std::nullopt), 1.234567);
}

TEST(NumberText, SheetFiguresHaveTwoDecimalsLessOneTrailingZero)
{
    // 9.999 is rounded to 10.00 and then loses one zero.
    for (auto [value, text] :
         {std::pair{3.0, "3.0"}, {12.25, "12.25"}, {16.499, "16.5"}, {0.0, "0.0"}, {28.446, "28.45"}, {9.999, "10.0"}})
        EXPECT_EQ(VelkMath::round(value), text);
}

TEST(NumberText, ShortestFormHasNoSpareDigits)
{
    for (auto [value, text] : {std::pair{16.0, "16"}, {16.5, "16.5"}, {53.74, "53.74"}, {-0.00001, "-0.00001"}})
        EXPECT_EQ(VelkMath::shortest(value), text);
}

TEST(PlatformName, FirstKnownFragmentDecides)
{
    ScriptedPlatform platform;
    // "WIN AND" contains two fragments, and Android is looked for first.
    for (auto [version, name] : {std::pair{"IOS 17", "IOS"},
                                 {"QNX 7", "BB"},
                                 {"WIN AND", "Android"},
                                 {"MAC 14", "MAC"},
                                 {"LNX 6", "Windows"}}) {
        platform.version = version;
        EXPECT_EQ(Utility::getOS(), name) << version;
    }
}
