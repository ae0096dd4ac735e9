/*
 * Checks how safe heights are read from CSV files: an index file, Contents.csv, names a page for a
 * combination of cladding, lift and tie type, and the page holds rows keyed by load class, tie
 * pattern and wind column. The fixture writes both files, passes the search keys to the reader and
 * calls ReadData, whose answer says whether a row was found. Heights then stand in the reader's
 * fields, and GetVelkDesingResult turns them into a design for a given scaffold height. Stored
 * values are divided by a divisor that depends on the pattern, so most numbers here are multiples
 * of 23, 20 or 25.
 */
#include "SafeHeightTable/SafeHeightsReader.h"

#include "SafeHeightTable/TableFiles.h"
#include "support/HandMadeTables.h"
#include "support/Testing.h"

#include <QDir>

using namespace lorvane;
using enum ScaffoldCladding;
using enum ScaffoldLift;
using enum TiePattern;
using enum TieType;

namespace {

constexpr auto Kind = SafeHeightLookupType::Independent_TubeAndFitting;

// The defaults match the index row that the fixture's constructor writes, so a test names only the
// keys it changes.
struct Input
{
    double windFactor = 26;
    ScaffoldCladding cladding = Unclad;
    ScaffoldLift lift = UpTo2mLift;
    TiePattern pattern = TieA;
    TieType tie = ThroughTie;
    TubeMaterialType tube = TubeMaterialType::Steel4mm235;
    int loadClass = 3;
};

/// Reads 2.4 m bays, whose divisors are 23 and 25 in pattern A, and 20 and 28 in pattern D.
class Reader : public testing::Test
{
protected:
    Reader() { putIndex("LT 1 (2),0,0,0,2,0,\n"); }

    QString folder() const { return tables.platform.tables + "/3/2/"; }
    void putIndex(const QByteArray& text) { putFile(folder() + "Contents.csv", text); }
    void putPage(const QByteArray& text) { putFile(folder() + "LT 1 (2).csv", text); }

    bool read(const Input& input = {})
    {
        // All three setters come before ReadData, which searches with the keys set here.
        reader.SetBasicInputToFindTable(TransomType::TubeAndfitting, input.tube, input.cladding,
                                        FacadePermeability::Impermeable, input.lift);
        reader.UpdateBasicInputToFindTable(input.tie);
        reader.SetInputToFindDesingResults(input.loadClass, 5, 0, input.windFactor, input.pattern, 2.4);
        return reader.ReadData(Kind);
    }

    /// The design of a 16 m scaffold from a table that has only these two stored values.
    DesignPtr designFrom(const Input& input, const QString& values)
    {
        using TableFiles::code;
        // The index row takes its codes from the input itself, so the page is always found and a
        // test can look at the stored values alone.
        putIndex(QString("LT 1 (2),%1,0,0,%2,%3,")
                     .arg(code(input.cladding))
                     .arg(code(input.lift))
                     .arg(code(input.tie))
                     .toUtf8());
        putPage(QString("%1,5,0,24,%2,26,%3").arg(input.loadClass).arg(code(input.pattern)).arg(values).toUtf8());
        EXPECT_TRUE(read(input)) << values;
        return reader.GetVelkDesingResult(16);
    }

    HandMadeTables tables;
    SafeHeightsReader reader;
};

} // namespace

TEST_F(Reader, KeepsFractionsOnAColumnAndInterpolatesWholeMetresBetween)
{
    // Column 26 gives 520 / 23, unrounded. A factor of 25 lies between 610 / 23 = 26.5 and 22.6,
    // and the mean of 24.6 is cut to 24. Below the first column and above the last, the nearest
    // one is used and cut as well: 18 gives 30 and 41 gives 10. At 27 the missing neighbour counts
    // as zero, which halves 22.6 to 11.
    putPage("3,5,0,24,1,20,700,\n3,5,0,24,1,24,610,\n3,5,0,24,1,26,520,\n3,5,0,24,1,32,368,\n3,5,0,24,1,36,276,\n"
            "3,5,0,24,1,40,240,\n");
    for (auto [windFactor, height] : {std::pair{26.0, 520 / 23.0},
                                      {25.0, 24.0},
                                      {34.0, 14.0},
                                      {18.0, 30.0},
                                      {41.0, 10.0},
                                      {27.0, 11.0} /* column 28 is missing */}) {
        ASSERT_TRUE(read({.windFactor = windFactor})) << windFactor;
        EXPECT_DOUBLE_EQ(reader.SafeHeightTied, height) << windFactor;
    }

    // Neither column around 29 has a row, so the read fails. The height of 11 from the read before
    // stays in the field, so only the returned value tells whether it is current.
    EXPECT_FALSE(read({.windFactor = 29}));
    EXPECT_EQ(reader.pageName, "LT 1 (2)");
    EXPECT_EQ(reader.SafeHeightTied, 11);
}

TEST_F(Reader, TiesTheTopLiftOnlyWhereTheTableNeedsIt)
{
    struct Case
    {
        Input input;
        const char* values;
        double safeHeight;
        bool topLiftTied;
    };
    // The first value is for a tied top lift, the second for an untied one. In "460,400" the
    // untied 400 / 25 = 16 m is enough for a 16 m scaffold and is preferred. In "460,375" it gives
    // only 15 m, so the tied 460 / 23 = 20 m is taken. In "345,375" both give 15 m and tying would
    // gain nothing.
    for (const Case& c :
         {Case{{}, "460,", 20, true}, Case{{.lift = UpTo3mLift}, "460,", 20, false},
          Case{{.cladding = BrickGuards, .pattern = TieD}, "400", 20, false},
          Case{{.cladding = Sheeting, .pattern = TieD}, "400", 20, true}, Case{{}, "460,400", 16, false},
          Case{{}, "460,375", 20, true}, Case{{}, "345,375", 15, false}}) {
        const DesignPtr design = designFrom(c.input, c.values);
        EXPECT_EQ(design->safeHeight.get(), c.safeHeight) << c.values;
        EXPECT_EQ(design->isTopLiftTied.get(), c.topLiftTied) << c.values;
    }
}

TEST_F(Reader, ThinTubeLosesALiftFromLoadClassThree)
{
    constexpr auto Thin = TubeMaterialType::Steel3_2mm355;
    // 690 / 23 = 30 m less one lift of 2 m is 28 m. The untied 30 / 25 = 1.2 m is lower than a
    // lift and stays as it is, so no height turns negative.
    designFrom({.tube = Thin}, "690,30");
    EXPECT_EQ(reader.SafeHeightTied, 28);
    EXPECT_EQ(reader.SafeHeightUnTied, 1.2);
    EXPECT_EQ(designFrom({.lift = UpTo3mLift, .tube = Thin}, "690")->safeHeight.get(), 27);
    EXPECT_EQ(designFrom({.tube = Thin, .loadClass = 2}, "690")->safeHeight.get(), 30);

    // A table height of exactly one lift leaves nothing.
    EXPECT_EQ(designFrom({.tube = Thin}, "46")->safeHeight.get(), 0);
    EXPECT_EQ(designFrom({.lift = UpTo3mLift, .tube = Thin}, "69")->safeHeight.get(), 0);
}

TEST_F(Reader, TheFirstRowForAKeyCounts)
{
    putIndex("LT 1 (2),0,0,0,2,0,\nLT 2,0,0,0,2,0,\n");
    // The second row would give 345 / 23 = 15 m, as would the second page in the index, so 20 m
    // proves that the first was used both times.
    putPage("3,5,0,24,1,26,460\n3,5,0,24,1,26,345\n");
    putFile(folder() + "LT 2.csv", "3,5,0,24,1,26,345\n");
    ASSERT_TRUE(read());
    EXPECT_EQ(reader.pageName, "LT 1 (2)");
    EXPECT_EQ(reader.SafeHeightTied, 20);
}

TEST_F(Reader, TieTypeAndCladdingDecideTheDesignsFlags)
{
    using enum StrcturalTransomType;
    // The cladding can outweigh the tie type. Sheeting needs structural transoms at every node
    // even with a plain V-tie, netting needs them only if the tie type includes them, and an
    // unclad scaffold has none even then.
    for (auto [cladding, tie, outerFace, lateralRestraint, transoms] :
         {std::tuple{Unclad, VTieAndStructuralTransom, true, true, None},
          {Unclad, TiesToRearOnly, false, false, None},
          {Sheeting, VTie, false, true, EveryNode},
          {DebrisNetting, ThroughTie, true, false, None},
          {DebrisNetting, ThroughTieAndStructuralTransom, true, false, LedgerBracedNode}}) {
        const DesignPtr design = designFrom({.cladding = cladding, .tie = tie}, "345");
        EXPECT_EQ(design->isTieToOuterFace.get(), outerFace) << Name(tie);
        EXPECT_EQ(design->isLateralRestraintRequired.get(), lateralRestraint) << Name(tie);
        EXPECT_EQ(design->StructuralTransomUsedAt.get(), transoms) << Name(tie);
        EXPECT_EQ(design->rightAngledCouplerTransomsRequired.get(), cladding == Unclad) << Name(tie);
    }
}

TEST_F(Reader, MalformedValuesReadAsTheirLeadingNumberOrZero)
{
    // 4294967756 is 2^32 + 460 and would wrap to a plausible 460 in 32 bits; it has to read as 0.
    // The row still counts as found in each case, so a bad value means a height of zero and not
    // missing data.
    for (auto [values, height] : {std::pair{"  460m\r", 20},
                                  {"", 0},
                                  {"high", 0},
                                  {"-460", 0},
                                  {"4294967756", 0},
                                  {"99999999999999999999999", 0}})
        EXPECT_EQ(designFrom({}, values)->safeHeight.get(), height) << values;
}

TEST_F(Reader, MalformedKeysAndFilesGiveNoData)
{
    EXPECT_FALSE(read()) << "no page file";
    // Keys are compared as exact text, so "03" is not 3 and "260" is not 26. The last page
    // contains zero bytes, which is why its length is given.
    for (const QByteArray& page :
         {QByteArray("03,5,0,24,1,26,460"), QByteArray("3, 5,0,24,1,26,460"), QByteArray("3,5,0,24,1,2"),
          QByteArray("3,5,0,24,1,260,460"), QByteArray("\0\xff,,\n\n,\0", 8)}) {
        putPage(page);
        EXPECT_FALSE(read()) << page.constData();
    }

    // A CR at the end of a page row does no harm, because a value is read only as far as its
    // number goes. In the index it joins the last key unless a comma closes that field first.
    putPage("3,5,0,24,1,26,460\r\n");
    putIndex("LT 1 (2),0,0,0,2,0\r\n");
    EXPECT_FALSE(read()) << "the CR is part of the tie type";
    putIndex("LT 1 (2),0,0,0,2,0,\r\n");
    EXPECT_TRUE(read());

    QFile::remove(folder() + "Contents.csv");
    // A folder with the index's name makes opening fail, whatever rights the test runs with.
    QDir(folder()).mkdir("Contents.csv");
    EXPECT_FALSE(read()) << "an index that cannot be read";
}

TEST_F(Reader, PageNamesWithASeparatorReadAsMissingPages)
{
    const QByteArray page = "3,5,0,24,1,26,460\n";
    // These files exist where each name would lead, so a failed read comes from the name and not
    // from an absent file.
    putFile(tables.platform.tables + "/elsewhere.csv", page);
    putFile(tables.platform.tables + "/3/2/inner/page.csv", page);
    putFile(folder() + "inner\\page.csv", page);
    for (const QString& name :
         QStringList{"../../elsewhere", tables.platform.tables + "/elsewhere", "inner/page", "inner\\page"}) {
        putIndex(name.toUtf8() + ",0,0,0,2,0,\n");
        EXPECT_FALSE(read()) << name.toStdString();
    }

    // Without a separator the name and ".csv" name a file beside the index, whatever the name.
    putPage(page);
    // The name ".." plus ".csv" is an ordinary file name and does not lead to the parent folder.
    putFile(folder() + "...csv", page);
    for (const QByteArray name : {"LT 1 (2)", ".."}) {
        putIndex(name + ",0,0,0,2,0,\n");
        EXPECT_TRUE(read()) << name.toStdString();
    }
}

TEST_F(Reader, KnowsTheSampleSetByItsMarker)
{
    EXPECT_FALSE(areSampleTablesInstalled());
    // The file is empty: its presence alone is the marker.
    putFile(tables.platform.tables + "/SAMPLE.txt", {});
    EXPECT_TRUE(areSampleTablesInstalled());
}
