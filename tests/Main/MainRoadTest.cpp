/*
 * Plays the app from the welcome screen to a saved PDF and compares the file with the screen.
 * Steps are strings that play() hands to the driver one by one, while the scripted platform stands
 * in for dialogs, storage and the opening of files. The PDF is then read back with command-line
 * tools for its text and pictures. Tests that play several sheets tap startButton between them,
 * since the lists of steps begin at the welcome screen.
 */
#include "Utilities/UserPreference.h"
#include "components/PictureView.h"
#include "harness/driver/Steps.h"
#include "model/SiteDetails.h"
#include "platform/Amf3.h"
#include "platform/Zlib.h"
#include "support/PdfFile.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <initializer_list>

using namespace lorvane;
using testing::HasSubstr;

namespace {

/// From the welcome screen to a signed PDF on disk.
class MainRoad : public testing::Test
{
protected:
    // No list of steps spelled out here ticks the terms, so the acceptance is stored beforehand.
    void SetUp() override { ASSERT_TRUE(UserPreference{true}.Write()); }

    testing::AssertionResult play(const QString& steps) { return play(driver, steps); }

    static testing::AssertionResult play(Driver& on, const QString& steps)
    {
        // Commas part the steps, so no typed text or path may hold one. The first step that fails
        // ends the play and is named together with its screen.
        for (const QString& step : steps.split(',')) {
            if (!playSteps(on, {step}))
                return testing::AssertionFailure() << "cannot do \"" << step << "\" on " << on.title();
        }
        return testing::AssertionSuccess();
    }

    // The width tells the pictures apart later, in the fields and in the PDF; the height is 37 for
    // each.
    QString pictureFile(int width) const
    {
        QImage image(width, 37, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QString path = platform.scratchPath(QString("picture %1.png").arg(width));
        image.save(path);
        return path;
    }

    static std::string textOf(const PdfFile& pdf)
    {
        // Line breaks and runs of spaces become single spaces, so a text that wraps on the page
        // can still be searched for.
        return pdf.run("pdftotext -raw FILE -").simplified().toStdString();
    }

    // Declared before the driver and the path, which are both made from it; members are built in
    // the order of declaration.
    ScriptedPlatform platform;
    Driver driver{platform};
    const QString path = platform.scratchPath("my sheet.pdf");
};

TEST_F(MainRoad, EveryTypeEndsInAPdfThatSaysWhatTheScreenSays)
{
    struct Case
    {
        QString steps;
        QString title;
        QString answerOnTheSheet;
        // Whether the sheet has to show the SAMPLE DATA warning; where this is false, the warning
        // must be absent.
        bool usesTables = false;
    };
    const std::initializer_list<Case> cases = {
        {stepsToSevenPageSheet().join(','), "Independent scaffolding", "Loading bay", true},
        {"next,choose TiedTower,slide 12,next,choose UpTo2mLift,next,choose GeneralPurpose,choose TubeAndfitting,"
         "choose Steel4mm235,choose Unclad,choose Impermeable,choose None,choose Country,choose Green,choose Flat,"
         "choose Winter",
         "Tied tower", "12.0 m", true},
        {"next,choose FreeStandingTower,choose Internal,choose LightDuty,next,choose Steel4mm235",
         "Interior free-standing tower", "1.5 kN/m²"},
        {"next,choose LiftShaft,next,choose Steel3_2mm355", "Lift shaft tower", "high-tensile"},
        {"next,choose ChimneyStack,choose GableEnd,choose Steel4mm235", "Chimney stack scaffolding", "gable"},
        {"next,choose Putlog,choose GeneralPurpose,choose Steel4mm235", "Putlog scaffolding", "2.0 kN/m²"},
        {"next,choose Birdcage,choose VeryLightDuty,choose TopLiftBoarded,choose Tied,choose Steel4mm235",
         "Tied interior birdcage scaffold", "0.75 kN/m²"},
    };
    for (const auto& [steps, title, answer, usesTables] : cases) {
        SCOPED_TRACE(title);
        ASSERT_TRUE(play(steps));
        ASSERT_EQ(driver.title(), "Velk compliance sheet");
        const QStringList shown = driver.texts();
        // The title has to be a text of its own, while the answer may be part of a longer one.
        EXPECT_TRUE(shown.contains(title));
        EXPECT_FALSE(shown.filter(answer).isEmpty());
        EXPECT_EQ(shown.filter("SAMPLE DATA").isEmpty(), !usesTables);

        // A letter outside Latin-1 and a tag: both have to print as typed, the tag as plain
        // characters and not as markup.
        ASSERT_TRUE(play("type signScaffoldRef Tŷ <b>Gwyn,save " + path));
        EXPECT_EQ(platform.opened.last(), QUrl::fromLocalFile(path));
        const std::string printed = textOf(PdfFile(fileContent(path)));
        EXPECT_THAT(printed, HasSubstr("Tŷ <b>Gwyn"));

        // A line may break after a hyphen or a slash, so spaces are not compared.
        const QString unspaced = QString::fromStdString(printed).remove(' ');
        // Buttons and prompts that belong to the screen, so the PDF is not searched for them.
        const QStringList captions{"Add Company Logo", "Include checker signature", "...", "Start again",
                                   "Save as PDF"};
        for (QString line : shown) {
            if (!captions.contains(line)) {
                EXPECT_TRUE(unspaced.contains(line.remove(' '))) << line;
            }
        }

        ASSERT_TRUE(play("tap startButton"));
        EXPECT_EQ(driver.title(), "Welcome to the Velk:13 Lorvane");
    }
}

TEST_F(MainRoad, TheNextSheetStartsWithTheDetailsPicturesAndFolderOfTheLast)
{
    const QString toSheet = "next,choose Putlog,choose GeneralPurpose,choose Steel4mm235";
    const QStringList remembered{"signContractNo", "signClient", "signMembership", "signSiteRef",
                                 "signName",       "signPos",    "checkerSignName"};
    const QStringList forgotten{"signScaffoldRef", "signDate", "signNotes"};

    ASSERT_TRUE(play(toSheet + ",tap showCheckerSignature"));
    // Gives each field a text of its own, such as my-signClient, so that a mix-up of two fields
    // shows.
    for (const QString& id : remembered + forgotten)
        ASSERT_TRUE(driver.type(id, "my-" + id));
    ASSERT_TRUE(play("pick signImage " + pictureFile(101) + ",pick signCheckerImage " + pictureFile(102)
                     + ",pick addMyCompanyLogoLabel " + pictureFile(103) + ",save " + path));

    ASSERT_TRUE(play("tap startButton," + toSheet));
    // The checker's part is shut again on a new sheet, though its details are kept; it has to be
    // opened before its fields can be read.
    EXPECT_FALSE(driver.named("checkerSignName"));
    ASSERT_TRUE(play("tap showCheckerSignature,tap pdfCreate"));
    // The dialog is still waiting here: its proposed folder is read first, and the answer is given
    // after.
    EXPECT_EQ(QFileInfo(platform.dialog.value().proposedPath).path(), QFileInfo(path).path());
    const QString second = platform.scratchPath("second.pdf");
    platform.answerDialog(second);

    const PdfFile pdf(fileContent(second));
    const std::string printed = textOf(pdf);
    for (const QString& id : remembered + forgotten) {
        const QString typed = "my-" + id;
        // Tests both ways at once: a remembered text has to be there, and a forgotten one must be
        // gone.
        EXPECT_EQ(driver.named<QLineEdit>(id)->text() == typed, remembered.contains(id)) << id;
        EXPECT_EQ(printed.find(typed.toStdString()) != std::string::npos, remembered.contains(id)) << id;
    }
    const std::string images = pdf.run("pdfimages -list FILE").simplified().toStdString();
    for (auto [id, width] : {std::pair{"signImage", 101}, {"signCheckerImage", 102}, {"MyCompanyLogoImage", 103}}) {
        EXPECT_EQ(driver.named<PictureView>(id)->picture().value().size().width(), width);
        // pdfimages lists type, width and height side by side, so the first picture reads "image
        // 101 37".
        EXPECT_THAT(images, HasSubstr("image " + std::to_string(width) + " 37"));
    }
}

TEST_F(MainRoad, LongTextsLoseNoDetailThatASaveKeeps)
{
    constexpr qsizetype Longest = 1000;
    // The clipboard belongs to the whole program, so it is cleared even when an ASSERT leaves the
    // test early.
    const auto clearClipboard = qScopeGuard([] { QGuiApplication::clipboard()->clear(); });
    // Written before a second driver starts, because the fixture's own driver was built earlier.
    QSettings(platform.storage + "/preferences.ini", QSettings::IniFormat)
        .setValue("companyName", QString(140'000, 'c'));
    // From an earlier version or a damaged file: a name longer than its field, and a position of as many bytes as a
    // text may have, none of them UTF-8, so that each reads as a character of three bytes.
    constexpr int LongestText = 128 << 10;
    QByteArray stored = Amf3::encode(Amf3::object("SiteDetails", {{"name", QString(5000, 'n')},
                                                                  {"position", QString(LongestText, 'o')}}))
                            .value();
    // The letters are swapped for as many bytes after encoding, so the length that the format
    // stores in front of the text still holds. A QString could not carry such bytes through the
    // encoder.
    stored.replace(QByteArray(LongestText, 'o'), QByteArray(LongestText, '\xFF'));
    putFile(platform.storage + "/siteDetail.txt", Amf3::encode(Zlib::pack(stored)).value());

    // The welcome screen reads the company name as it opens.
    Driver started(platform);
    ASSERT_TRUE(play(started, "next,choose Putlog,choose GeneralPurpose,choose Steel4mm235,type signContractNo 2041"));
    QGuiApplication::clipboard()->setText(QString(200'000, 'p'));
    ASSERT_TRUE(started.tap(started.named<QLineEdit>("signClient")));
    started.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(started.named<QLineEdit>("signName")->text(), QString(Longest, 'n'));
    ASSERT_TRUE(play(started, "save " + path));

    const SiteDetails kept = SiteDetails::Read().value();
    EXPECT_EQ(kept.contactNumber, "2041");
    EXPECT_EQ(kept.companyName, QString(Longest, 'c'));
    EXPECT_EQ(kept.client, QString(Longest, 'p'));
    EXPECT_EQ(kept.name, QString(Longest, 'n'));
    // Each bad byte reads as one replacement character, and the 131072 of them are cut to 1000
    // like the other texts.
    EXPECT_EQ(kept.position, QString(Longest, QChar::ReplacementCharacter));

    // The sheet prints the position as its field shows it, where it printed it whole on 159 pages.
    const PdfFile pdf(fileContent(path));
    EXPECT_EQ(QString::fromStdString(textOf(pdf)).count(QChar::ReplacementCharacter), Longest);
}

TEST_F(MainRoad, NoPageOfASavedSheetHoldsOnlyWhatEveryPageRepeats)
{
    // This sheet's criteria end low enough on its first page that its sign-off fits, but not the footnote under it.
    const QString lowSignOff = "next,choose Independent,next,choose UpTo2mLift,slide FivePlusTwo,next,choose HeavyDuty,"
                               "choose Prefabricated,choose Steel3_2mm355,choose Unclad,choose Impermeable,"
                               "choose HopUpBracketPlatform,choose CantileverPlatform,choose PavementLift,next,"
                               "choose PlanBracingAtPavLift,choose None,choose Country,choose Green,choose Flat,"
                               "choose Winter,tap Design option 1";
    for (const QString& steps : {lowSignOff, stepsToSevenPageSheet().join(',')}) {
        ASSERT_TRUE(play(steps + ",save " + path));
        // Words that may stand on any page: these three, and those of the warning and the footnote
        // added below. A page passes if it has at least one other word.
        QSet<QString> repeated{"With", "support", "from:"};
        for (const QString& line : driver.texts()) {
            if (line.startsWith("SAMPLE DATA") || line.startsWith("(¹)")) {
                const QStringList words = line.split(' ');
                repeated.unite(QSet<QString>(words.begin(), words.end()));
            }
        }
        const PdfFile pdf(fileContent(path));
        SCOPED_TRACE(pdf.pageCount());
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            EXPECT_TRUE(std::ranges::any_of(
                pdf.words(),
                [&](const PdfFile::Word& word) { return word.page == page && !repeated.contains(word.text); }))
                << "page " << page;
        }
        ASSERT_TRUE(play("tap startButton"));
    }

    // Its sign-off has gone on to a second page, where the warning stands as on the first.
    ASSERT_TRUE(play(lowSignOff + ",save " + path));
    const PdfFile pdf(fileContent(path));
    std::vector<QRectF> warnings;
    for (const auto& [text, page, box] : pdf.words()) {
        // The warning's first word marks its place; pages after the second are left out.
        if (text == "SAMPLE" && page <= 2)
            warnings.push_back(box);
    }
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_NEAR(warnings[1].left(), warnings[0].left(), 0.1);
    EXPECT_NEAR(warnings[1].top(), warnings[0].top(), 0.1);
}

TEST_F(MainRoad, ASaveThatFailsIsAStepThatCannotBeDone)
{
    ASSERT_TRUE(play("next,choose LiftShaft,next,choose Steel4mm235"));
    // Nothing makes the folder "missing", so the file cannot be written, and the failure has to be
    // told in a single message.
    EXPECT_FALSE(play("save " + platform.scratchPath("missing/sheet.pdf")));
    EXPECT_EQ(platform.messages.size(), 1);
}

} // namespace
