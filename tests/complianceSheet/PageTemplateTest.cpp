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
    untied.customerCompany = "Present Ltd";

    const Signature s = untiedPage().SignatureData;

    EXPECT_THAT((QStringList{s.MembershipNumberValue, s.ContractNoValue, s.ClientValue, s.CompanyValue, s.NameValue,
                             s.PositionValue, s.SiteReferenceValue, s.CheckerNameValue}),
                ElementsAre("M1", "C2", "Client", "Present Ltd", "Ann", "Foreman", "Yard", "Bob"));
    EXPECT_FALSE(s.SignValue);
    ASSERT_TRUE(s.CheckerSignValue);
    EXPECT_EQ(s.CheckerSignValue->bitmap(), ink);
    // One bitmap for all pages is what lets the PDF embed it once.
    EXPECT_EQ(tiedPage().SignatureData.CheckerSignValue->bitmap().cacheKey(), s.CheckerSignValue->bitmap().cacheKey());
}

TEST_F(PageTemplate, AddressFoundOnlineReplacesTheStoredSiteReference)
{
    SiteDetails::Write({.siteRef = "Yard"});
    tied.windFactor = std::make_shared<OnLineWindMap>();
    EXPECT_EQ(tiedPage().SignatureData.SiteReferenceValue, "Yard");

    tied.windFactor->SiteAddress = "1 High Street";
    EXPECT_EQ(tiedPage().SignatureData.SiteReferenceValue, "1 High Street");
}

TEST_F(PageTemplate, DateIsWrittenInTheWayOfThePlatform)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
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

TEST_F(PageTemplate, OnlyTiedPagesFromSampleTablesCarryTheWarning)
{
    platform.tables = platform.scratchPath("tables");
    EXPECT_FALSE(tiedPage().TitleAdditonalDescription);

    putFile(platform.tables + "/SAMPLE.txt", "");
    EXPECT_EQ(tiedPage().TitleAdditonalDescription, "SAMPLE DATA, NOT FOR CONSTRUCTION: this design comes from sample "
                                                    "safe-height tables, not from the tables of the Velk:13 guidance.");
    EXPECT_FALSE(untiedPage().TitleAdditonalDescription);
}

} // namespace
} // namespace lorvane
