/*
 * Checks the arithmetic behind the sheet's screen layout on plain numbers, without a window.
 */
#include "complianceSheet/Screen/SheetMetrics.h"

#include "support/Testing.h"

using namespace lorvane::SheetMetrics;
using testing::FieldsAre;

namespace {

TEST(SheetMetrics, TwoColumnsStartAtEightInchesAndThePageStopsAtFifteen)
{
    // Eight inches at 96 dots are 768 pixels, so 767 still gives one column. The page takes 98% of
    // the width: 767 × 0.98 = 751.66.
    EXPECT_THAT(columnsFor(767, 96), FieldsAre(true, testing::DoubleEq(751.66), 714, 676));
    EXPECT_FALSE(columnsFor(768, 96).isSingleColumn);
    EXPECT_THAT(columnsFor(750, 50), FieldsAre(false, 735, 330, 352));
    // Fifteen inches at 50 dots are 750 pixels, where the width stops.
    EXPECT_THAT(columnsFor(800, 50), FieldsAre(false, 750, 337, 360));
}

TEST(SheetMetrics, SignOffControlsShareTheColumn)
{
    const SignOffWidths widths = signOffWidthsFor({false, 700, 315, 336});
    EXPECT_EQ(widths.label, 110);
    EXPECT_EQ(widths.input, 201);
    EXPECT_EQ(widths.checkBox, 311);
    EXPECT_EQ(widths.notes, 540);
    EXPECT_THAT(widths.signature, FieldsAre(129, 32));
    EXPECT_THAT(widths.checkerSignature, FieldsAre(161, 40));
}

TEST(SheetMetrics, ADiagramsLongerSideIsTheColumnsWidth)
{
    EXPECT_EQ(diagramSize({400, 200}, 600), QSizeF(600, 300));
    // The height is the longer side: 200 × 600 / 700 = 171.4, cut to 171.
    EXPECT_EQ(diagramSize({200, 700}, 600), QSizeF(171, 600));
}

TEST(SheetMetrics, ALogoShrinksToFitButNeverGrows)
{
    EXPECT_EQ(fittedLogoSize({60, 50}, 100), QSizeF(60, 50));
    EXPECT_EQ(fittedLogoSize({140, 35}, 100), QSizeF(100, 25));
    EXPECT_EQ(fittedLogoSize({100, 200}, 100), QSizeF(35, 70));
    EXPECT_EQ(maximumMyCompanyLogoImageWidth(480, 330), 100);
    // Here 320 is less than 330, and the result is 1, not a negative width.
    EXPECT_EQ(maximumMyCompanyLogoImageWidth(320, 330), 1);
}

} // namespace
