/*
 * Drives the PDF writer from the request to the finished file on each scripted platform. A test
 * sets the platform's version, saves a book of two pages, answers the dialog if there is one, and
 * then checks the file, the callbacks and what was opened. The callbacks write into `calls`, so
 * that list shows both which of them ran and with what folder.
 */
#include "complianceSheet/Data/Book.h"
#include "complianceSheet/DataGenerators/PavementLiftDocDataGenerator.h"
#include "complianceSheet/DataGenerators/PutlogDocDataGenerator.h"
#include "complianceSheet/VelkComplianceSheetPDF.h"
#include "harness/ScriptedPlatform.h"
#include "model/SiteDetails.h"
#include "support/FullDisk.h"
#include "support/PdfFile.h"
#include "support/Testing.h"

#include <QDir>

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PdfSaving : public testing::Test
{
protected:
    PdfSaving()
    {
        book.addPage(PavementLiftDocDataGenerator(TiedTower(), {}));
        book.addPage(PutlogDocDataGenerator(PutlogScaffold()));
        QDir().mkpath(elsewhere);
    }

    /// The writer is gone by the time that the dialog is answered.
    void save(Book* saved)
    {
        // Only the writer dies here. The callbacks refer to the fixture, and `screen` outlives the
        // dialog, so a late answer still finds both.
        VelkComplianceSheetPDF writer(&screen);
        writer.callBackAfterSaved = [this](const QString& folder) { calls << folder; };
        writer.callBackOnCancel = [this] { calls << "cancelled"; };
        writer.GeneratePDF(saved);
    }

    void expectNoCallsOrOpening() const
    {
        EXPECT_THAT(calls, IsEmpty());
        EXPECT_THAT(platform.opened, IsEmpty());
    }

    // Comes first because the paths below are built from it.
    ScriptedPlatform platform;
    const QString inDocuments = platform.documents + "/Pavement lift.pdf";
    const QString elsewhere = platform.scratchPath("elsewhere");
    QObject screen;
    Book book;
    QStringList calls;
};

TEST_F(PdfSaving, DialogPlatformsSaveWhereTheUserSaysThenReportTheFolderAndOpenTheFile)
{
    for (const char* version : {"WIN 10", "MAC 13", "AND 13", "LNX 6"}) {
        SCOPED_TRACE(version);
        platform.version = version;
        save(&book);
        ASSERT_TRUE(platform.dialog);
        EXPECT_EQ(platform.dialog->proposedPath, inDocuments);

        // A "#" would start the fragment of a web address, so the opened address is right only if
        // the path is escaped.
        const QString chosen = elsewhere + '/' + version + " #1.pdf";
        platform.answerDialog(chosen);

        EXPECT_EQ(PdfFile(fileContent(chosen)).pageCount(), 2);
        // Emptied on every round, so that each version is checked for its own calls alone.
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre(elsewhere));
        EXPECT_THAT(std::exchange(platform.opened, {}), ElementsAre(QUrl::fromLocalFile(chosen)));
    }
    EXPECT_TRUE(QDir(platform.documents).isEmpty());
}

TEST_F(PdfSaving, DialogStartsInTheRememberedFolderIfItStillIsOne)
{
    const QString file = platform.scratchPath("file");
    putFile(file, "");
    // The remembered folder is used if it exists; a deleted one, or a path that leads to a file,
    // falls back to the documents folder.
    for (const auto& [remembered, proposed] : {std::pair<QString, QString>{elsewhere, elsewhere + "/Pavement lift.pdf"},
                                               {elsewhere + "/deleted", inDocuments},
                                               {file, inDocuments}}) {
        SiteDetails::Write({.lastFileLocation = remembered});
        save(&book);
        EXPECT_EQ(platform.dialog.value().proposedPath, proposed);
    }
}

TEST_F(PdfSaving, CancellingOnlyCallsBack)
{
    save(&book);
    platform.answerDialog(std::nullopt);

    EXPECT_THAT(calls, ElementsAre("cancelled"));
    EXPECT_TRUE(QDir(platform.documents).isEmpty());
}

TEST_F(PdfSaving, IosReplacesTheFileWithoutAsking)
{
    platform.version = "IOS 17";
    putFile(inDocuments, "old");

    save(&book);

    // Two pages show that the old content is gone, as "old" is no PDF.
    EXPECT_EQ(PdfFile(fileContent(inDocuments)).pageCount(), 2);
    EXPECT_FALSE(platform.dialog);
    expectNoCallsOrOpening();
}

TEST_F(PdfSaving, NothingHappensWithoutPagesOrPermissionOrOnQnx)
{
    Book empty;
    save(nullptr);
    save(&empty);
    // From here on the book has pages, so it is the platform, and then the refused permission,
    // that stops the save.
    platform.version = "QNX 10";
    save(&book);
    platform.version = "AND 13";
    platform.grantsStorage = false;
    save(&book);

    EXPECT_FALSE(platform.dialog);
    EXPECT_TRUE(QDir(platform.documents).isEmpty());
    EXPECT_THAT(platform.messages, IsEmpty());
    expectNoCallsOrOpening();
}

TEST_F(PdfSaving, FullDiskIsReportedAndLeavesTheOldFileWhole)
{
    putFile(inDocuments, "old");
    for (const char* version : {"WIN 10", "IOS 17"}) {
        SCOPED_TRACE(version);
        platform.version = version;
        {
            // The disk has to be full both in save(), where iOS writes at once, and in the answer,
            // where the others write. It is released before the checks.
            const FullDisk disk(1000);
            save(&book);
            platform.answerDialog(inDocuments);
        }

        EXPECT_THAT(std::exchange(platform.messages, {}),
                    ElementsAre("“" + inDocuments + "” could not be written: File too large"));
        EXPECT_EQ(fileContent(inDocuments), "old");
        // Hidden files are listed too, so a temporary file left behind would be noticed.
        EXPECT_THAT(QDir(platform.documents).entryList(QDir::Files | QDir::Hidden), ElementsAre("Pavement lift.pdf"));
        expectNoCallsOrOpening();
    }
}

TEST_F(PdfSaving, CallbacksAreOptionalAndOneThatFailsOnlySkipsTheOpening)
{
    VelkComplianceSheetPDF writer(&screen);
    // No callback is set yet, and calling an empty std::function would throw.
    writer.GeneratePDF(&book);
    platform.answerDialog(std::nullopt);

    // The file must be there in spite of the exception, since this callback runs after the writing
    // and before the opening.
    writer.callBackAfterSaved = [](const QString&) { throw std::runtime_error("failed"); };
    writer.GeneratePDF(&book);
    platform.answerDialog(inDocuments);

    EXPECT_TRUE(QFile::exists(inDocuments));
    EXPECT_THAT(platform.opened, IsEmpty());
}

} // namespace
} // namespace lorvane
