/*
 * Checks what printed pages share whatever scaffold they describe: the sign-off with its stored
 * values, the date, the balance of the criteria columns and the warning about sample tables. A
 * pavement lift page stands for tied scaffolds and a putlog page for untied ones. Tests set up the
 * scripted platform, the stored site details or the scaffold first and generate the page
 * afterwards, because a page takes its values when it is generated.
 */
#include "Utilities/ViewUtility.h"
#include "complianceSheet/DataGenerators/PavementLiftDocDataGenerator.h"
#include "complianceSheet/DataGenerators/PutlogDocDataGenerator.h"
#include "harness/ScriptedPlatform.h"
#include "model/SiteDetails.h"
#include "support/Testing.h"

#include <QLocale>

namespace lorvane {
namespace {

using testing::ElementsAre;

class PageTemplate : public testing::Test
{
protected:
    // Builds a new generator on each call, so a change to the fixture shows in the next page but
    // not in one already made.
    SinglePage tiedPage() const { return PavementLiftDocDataGenerator(tied, {}).GenerateDocument(); }
    SinglePage untiedPage() const { return PutlogDocDataGenerator(untied).GenerateDocument(); }

    ScriptedPlatform platform;
    TiedTower tied;
    PutlogScaffold untied;
};

TEST_F(PageTemplate, FirstSignOffHasItsLabelsAndNoValues)
{
    const Signature s = untiedPage().SignatureData;

    EXPECT_THAT(
        (QStringList{s.Title, s.ContractNo, s.Client, s.Company, s.ScaffoldRef, s.MembershipNumber, s.SiteReference,
                     s.Name, s.Position, s.Sign, s.Date, s.Notes, s.CheckerName, s.CheckerSign}),
        ElementsAre("Sign-off", "Contract no:", "Client:", "Company:", "Scaffold reference:",
                    "Zelbar membership no (¹):", "Site reference:", "Name:", "Position:", "Signature:", "Date:",
                    "Notes:", "Checker name (²):", "Checker signature:"));
    EXPECT_EQ(s.AdditionalNotes, "(¹) Use of this Zelbar document does not infer Zelbar membership. Go to the Zelbar "
                                 "web site to confirm membership. Illustrations are indicative.");
    EXPECT_EQ(s.AdditionalNotes2, "(²) The checker is responsible for reviewing the input information.");
    EXPECT_EQ(s.ClientValue, "");
    EXPECT_FALSE(s.SignValue);

    // While this setting lives, the note gives the address in place of the general words about the
    // web site.
    const ScopedSetting publisher("LORVANE_PUBLISHER_URL", "https://zelbar.example");
    EXPECT_TRUE(untiedPage().SignatureData.AdditionalNotes.contains("Go to https://zelbar.example to confirm"));
}

TEST_F(PageTemplate, SignOffStartsFromTheLastOneWithTheUsersOwnCompany)
{
    QImage ink(3, 2, QImage::Format_ARGB32);
    ink.fill(Qt::blue);
    SiteDetails::Write({
        .membershipNo = "M1",
        .contactNumber = "C2",
        .client = "Client",
        .companyName = "Former Ltd",
        .name = "Ann",
        .position = "Foreman",
        .siteRef = "Yard",
        .signature = QByteArray("damaged"),
        .checkerName = "Bob",
        .checkerSignature = ViewUtility::BitmapToByteArray(Picture(ink)),
    });
    // Overrides the stored company name; the other stored texts pass through unchanged.
    untied.customerCompany = "Present Ltd";

    const Signature s = untiedPage().SignatureData;

    EXPECT_THAT((QStringList{s.MembershipNumberValue, s.ContractNoValue, s.ClientValue, s.CompanyValue, s.NameValue,
                             s.PositionValue, s.SiteReferenceValue, s.CheckerNameValue}),
                ElementsAre("M1", "C2", "Client", "Present Ltd", "Ann", "Foreman", "Yard", "Bob"));
    // The stored bytes are not an image, so the signature stays empty while the checker's intact
    // one is still read.
    EXPECT_FALSE(s.SignValue);
    ASSERT_TRUE(s.CheckerSignValue);
    EXPECT_EQ(s.CheckerSignValue->bitmap(), ink);
    // One bitmap for all pages is what lets the PDF embed it once.
    EXPECT_EQ(tiedPage().SignatureData.CheckerSignValue->bitmap().cacheKey(), s.CheckerSignValue->bitmap().cacheKey());
}

TEST_F(PageTemplate, AddressFoundOnlineReplacesTheStoredSiteReference)
{
    SiteDetails::Write({.siteRef = "Yard"});
    // An online wind map without an address leaves the stored reference in place.
    tied.windFactor = std::make_shared<OnLineWindMap>();
    EXPECT_EQ(tiedPage().SignatureData.SiteReferenceValue, "Yard");

    tied.windFactor->SiteAddress = "1 High Street";
    EXPECT_EQ(tiedPage().SignatureData.SiteReferenceValue, "1 High Street");
}

TEST_F(PageTemplate, DateIsWrittenInTheWayOfThePlatform)
{
    // Keeps the current default locale. The default holds for the whole process, so it has to be
    // put back at the end or later tests would run in German.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    // The first three platforms follow the short date form of the locale, the fourth keeps its own
    // form with slashes despite the German locale, and an unknown platform gets no date.
    for (auto [version, date] : {std::pair{"WIN 10", "05.03.26"},
                                 {"MAC 13", "05.03.26"},
                                 {"IOS 17", "05.03.26"},
                                 {"AND 13", "05/03/2026"},
                                 {"QNX 10", ""}}) {
        platform.version = version;
        EXPECT_EQ(untiedPage().SignatureData.DateValue, date) << version;
    }
    QLocale::setDefault(before);
}

/// A page whose criteria hold lines of the given lengths, evened out as the birdcage's are.
class ColumnsPage final : public ScaffoldDocDataGenerator
{
public:
    ColumnsPage(const Scaffold& scaffold, std::vector<int> first, std::vector<int> second, bool withBreak = true)
        : ScaffoldDocDataGenerator(scaffold), _first(std::move(first)), _second(std::move(second)),
          _withBreak(withBreak)
    {}

private:
    void PrepareCriteria() override
    {
        Block& criteria = _document.Criteria;
        // Lengths must be above three, as a block drops shorter texts and the counts would be off.
        for (const int length : _first)
            criteria.AddParagraph(QString(length, 'a'), BulletType::Tick);
        if (_withBreak)
            criteria.AddColumnBreak();
        for (const int length : _second)
            criteria.AddParagraph(QString(length, 'b'), BulletType::Tick);
        // Has to come last, since it weighs the two columns as they are filled by then.
        ArrangeCriteriaItems();
    }

    std::vector<int> _first;
    std::vector<int> _second;
    bool _withBreak;
};

TEST_F(PageTemplate, CriteriaColumnsAreEvenedByMovingTheLastLineOfALongerFirstColumn)
{
    // A line is 3.5 mm high per 60 characters begun, and 1.5 mm apart from the next.
    struct Case
    {
        std::vector<int> first;
        std::vector<int> second;
        int firstColumnCount;
    };
    // The last line moves if twice its height is less than the difference between the columns. In
    // the first case that line is 7 mm high, and five lines of 8.5 mm make 42.5 mm against 10 mm.
    // Only one line moves: afterwards the columns differ by 34 - 18.5 = 15.5 mm, still more than
    // 14, yet the count stays at 4. The last case shows that nothing moves back from a longer
    // second column.
    for (const auto& [first, second, firstColumnCount] : {
             Case{{100, 100, 100, 100, 100}, {30, 30}, 4}, // 14 mm is less than 42.5 - 10
             Case{{30, 30, 30}, {30, 30}, 3},              // 7 mm is not less than 15 - 10
             Case{{30, 30, 59}, {30}, 2},                  // one line: 7 mm is less than 15 - 5
             Case{{30, 30, 60}, {30}, 3},                  // two lines: 14 mm is not less than 18.5 - 5
             Case{{}, {100, 100, 100}, 0},
         }) {
        const Block criteria = ColumnsPage(untied, first, second).GenerateDocument().Criteria;
        EXPECT_EQ(criteria.FirstColumnCount, firstColumnCount) << first.size() << " and " << second.size();
    }
    // Without a column break there is nothing to even out, and the count keeps its -1.
    EXPECT_EQ(ColumnsPage(untied, {100, 100, 100}, {}, false).GenerateDocument().Criteria.FirstColumnCount, -1);
}

TEST_F(PageTemplate, OnlyTiedPagesFromSampleTablesCarryTheWarning)
{
    platform.tables = platform.scratchPath("tables");
    EXPECT_FALSE(tiedPage().TitleAdditonalDescription);

    // The presence of this file marks the tables as samples; its content is empty. The check
    // before it shows that the folder alone brings no warning.
    putFile(platform.tables + "/SAMPLE.txt", "");
    EXPECT_EQ(tiedPage().TitleAdditonalDescription, "SAMPLE DATA, NOT FOR CONSTRUCTION: this design comes from sample "
                                                    "safe-height tables, not from the tables of the Velk:13 guidance.");
    EXPECT_FALSE(untiedPage().TitleAdditonalDescription);
}

} // namespace
} // namespace lorvane
