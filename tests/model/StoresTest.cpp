/*
 * Checks the three files that keep the agreement to the terms, the sign-off details and the logo,
 * both byte by byte and by reading them back. The first two are AMF3 records compressed with zlib
 * and wrapped in an AMF3 byte array, while the logo is a bare record. The Stores fixture gives
 * each test its own ScriptedPlatform, whose storage says where the files go and whose messages
 * collect what the user is told. Write() reports a failure by its result, whereas Change() leaves
 * it to a message.
 */
#include "Utilities/UserPreference.h"
#include "harness/ScriptedPlatform.h"
#include "model/MyDetails.h"
#include "model/SiteDetails.h"
#include "platform/Amf3.h"
#include "platform/Store.h"
#include "platform/Zlib.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace lorvane;
using namespace Qt::StringLiterals;

namespace {

/// A byte array that holds a zlib stream of `record`.
QByteArray packedFile(const QByteArray& record)
{
    return Amf3::encode(Zlib::pack(record)).value();
}

class Stores : public testing::Test
{
protected:
    QString pathOf(const QString& name) const { return platform.storage + '/' + name; }

    void putInAll(const QByteArray& content) const
    {
        for (const char* name : {"UserPreference.txt", "siteDetail.txt", "myDetails.txt"})
            putFile(pathOf(name), content);
    }

    static void expectAllEmpty()
    {
        // The kinds of empty differ: the terms give no record at all, while the sign-off details
        // give a record whose fields are empty.
        EXPECT_FALSE(UserPreference::Read());
        EXPECT_TRUE(SiteDetails::Read() == SiteDetails());
        EXPECT_FALSE(MyDetails::Read().CompanyLogo);
    }

    ScriptedPlatform platform;
};

TEST_F(Stores, TheTermsFlagIsACompressedRecordInAByteArray)
{
    for (const bool agreed : {true, false}) {
        ASSERT_TRUE(UserPreference{agreed}.Write());

        // The literal is split after \x2F because a hex escape takes in every hex digit that
        // follows, and the "a" of the name is one.
        const QByteArray record =
            "\x0A\x13\x1DUserPreference\x2F"_ba + "agreeTermsAndConditions" + (agreed ? '\3' : '\2');
        // qCompress() puts four bytes with the unpacked length before the zlib stream, and the
        // file does not have them.
        const QByteArray packed = qCompress(record).mid(4);
        // AMF3 writes a length doubled and with the lowest bit set. That fits the single byte used
        // here while the packed record is shorter than 64 bytes.
        EXPECT_EQ(fileContent(pathOf("UserPreference.txt")), "\x0C"_ba + char(packed.size() * 2 + 1) + packed);
        EXPECT_EQ(UserPreference::Read().value().agreeTermsAndConditions, agreed);
    }
}

TEST_F(Stores, TheLogoIsAPlainRecord)
{
    const QByteArray traits = "\x0A\x13\x13MyDetails\x17"_ba + "CompanyLogo";
    ASSERT_TRUE(MyDetails::Write({"logo"}));
    EXPECT_EQ(fileContent(pathOf("myDetails.txt")), traits + "\x0C\x09logo");
    EXPECT_EQ(MyDetails::Read().CompanyLogo, "logo");

    ASSERT_TRUE(MyDetails::Write({}));
    // A logo that is not set is still written, as a null, so the record keeps its one member.
    EXPECT_EQ(fileContent(pathOf("myDetails.txt")), traits + "\x01");
    EXPECT_FALSE(MyDetails::Read().CompanyLogo);
}

TEST_F(Stores, SignOffDetailsKeepEachFieldUnderItsNameAndAreReplacedWhole)
{
    // The values all differ, so two fields that changed places would show. The empty client is
    // written as an empty text, and "Ł" takes two bytes in UTF-8, hence its length byte of 2 × 2 +
    // 1 = 5.
    const SiteDetails full{"m", "c", "", "o", "Ł", "p", "r", "S", "/", "k", "K"};
    ASSERT_TRUE(SiteDetails::Write(full));
    EXPECT_EQ(fileContent(pathOf("siteDetail.txt")),
              packedFile("\x0A\x81\x33\27SiteDetails\31membershipNo\33contactNumber\15client\27companyName\11name"
                         "\21position\17siteRef\23signature\41lastFileLocation\27checkerName\41checkerSignature"
                         "\6\3m\6\3c\6\1\6\3o\6\5Ł\6\3p\6\3r\14\3S\6\3/\6\3k\14\3K"));
    EXPECT_TRUE(SiteDetails::Read() == full);

    // Only the signature is given, and the fields saved above must be gone rather than merged in.
    ASSERT_TRUE(SiteDetails::Write({.signature = "S"}));
    EXPECT_TRUE(SiteDetails::Read() == SiteDetails{.signature = "S"});
}

TEST_F(Stores, SignOffDetailsMayComeInAnyOrderWithReferencesAndStrangers)
{
    // "Ann" stands in the bytes once, for checkerName. The name refers back to it as text 5,
    // counting from 0 through the class name and the four member names; doubled, that is 10, or
    // \12 in octal. The unknown age is passed over, and client reads as empty because it holds a
    // boolean.
    putFile(pathOf("siteDetail.txt"), packedFile("\x0A\x43\27SiteDetails\27checkerName\7age\11name\15client"
                                                 "\6\7Ann\4\52\6\12\3"));
    EXPECT_TRUE(SiteDetails::Read() == (SiteDetails{.name = "Ann", .checkerName = "Ann"}));
}

TEST_F(Stores, MissingAndDamagedFilesReadAsEmpty)
{
    expectAllEmpty();

    QByteArray noise(4096, 0);
    // The fixed seed gives the same noise on each run.
    QRandomGenerator(1).generate(noise.begin(), noise.end());
    // Half a million objects, each inside the one before: a reader that called itself for each
    // level without a limit would run out of stack.
    const QByteArray endless = "\x0A\x13\1\3a"_ba + "\x0A\1"_ba.repeated(500'000);
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", {}},
        {"plain text", "agreeTermsAndConditions=true"},
        {"noise", noise},
        {"packed noise", Amf3::encode(noise).value()},
        {"cut short", Amf3::encode(SiteDetails::Encrypt({.name = "Ann"}).value()).value().chopped(3)},
        {"nested without end", endless},
        {"packed and nested without end", packedFile(endless)},
        {"inflates absurdly", packedFile(QByteArray(40 << 20, 1))},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        putInAll(content);
        expectAllEmpty();
    }

    ASSERT_TRUE(MyDetails::Write({"logo"}));
    // The good record still stands at the start of the file, which is now 100 MiB long, and it
    // must not be taken.
    ASSERT_TRUE(QFile::resize(pathOf("myDetails.txt"), 100 << 20));
    EXPECT_FALSE(MyDetails::Read().CompanyLogo);
}

TEST_F(Stores, ARecordOfAnotherKindIsNotTaken)
{
    // The members have the names and types that the stores look for, so only the class name
    // "Other" tells the record apart.
    const QByteArray other =
        Amf3::encode(
            Amf3::object("Other", {{"agreeTermsAndConditions", true}, {"name", u"Ann"_s}, {"CompanyLogo", "logo"_ba}}))
            .value();
    putInAll(other);
    expectAllEmpty();

    // The logo is left out here, since its store takes a bare record and has met this one above.
    // Unpacked but of the wrong kind, the sign-off details now give no record, unlike the empty
    // one for a damaged file.
    putInAll(packedFile(other));
    EXPECT_FALSE(UserPreference::Read());
    EXPECT_FALSE(SiteDetails::Read());
}

TEST_F(Stores, ARecordThatCouldNotBeReadBackIsNotWrittenAndTheOldOneStays)
{
    constexpr int LongestText = 128 << 10; // Bytes of UTF-8.
    ASSERT_TRUE(SiteDetails::Write({.contactNumber = "2041", .client = QString(LongestText, 'a')}));
    // What was read is kept for comparing, not what was written, because reading cuts long texts.
    const SiteDetails kept = SiteDetails::Read().value();
    EXPECT_EQ(kept.contactNumber, "2041");

    // The limit counts bytes, not characters. The second text has 65,537 characters, about half
    // the limit, but "ŷ" takes two bytes, which makes 131,074 against the 131,072 allowed.
    for (const SiteDetails& tooLong : {SiteDetails{.client = QString(LongestText + 1, 'a')},
                                       SiteDetails{.siteRef = QString(LongestText / 2 + 1, u'ŷ')}}) {
        EXPECT_FALSE(SiteDetails::Write(tooLong));
        EXPECT_EQ(SiteDetails::Read(), kept);
    }
}

TEST_F(Stores, TextsLongerThanAFieldAreCutInWholeCharactersAsTheyAreReadSoTheyCanBeWrittenAgain)
{
    // As many bytes as a text may have, none of them UTF-8: each reads as a character of three bytes.
    constexpr int LongestText = 128 << 10;
    // With 999 units before it, a character of two units would end at 1,001, so it is dropped
    // whole and 999 remain.
    const QString fits(999, 'c');
    QByteArray record = Amf3::encode(Amf3::object("SiteDetails", {{"contactNumber", u"2041"_s},
                                                                  {"client", fits + u"😀"_s},
                                                                  {"name", fits + u"e\u0301"_s},
                                                                  {"position", QString(LongestText, 'o')}}))
                            .value();
    // The bytes are swapped after encoding, since a QString would not be encoded to invalid UTF-8.
    // As many go in as come out, so the length written before them still holds.
    putFile(pathOf("siteDetail.txt"),
            packedFile(record.replace(QByteArray(LongestText, 'o'), QByteArray(LongestText, '\xFF'))));

    SiteDetails read = SiteDetails::Read().value();
    EXPECT_EQ(read, (SiteDetails{.contactNumber = "2041",
                                 .client = fits,
                                 .name = fits,
                                 .position = QString(1000, QChar::ReplacementCharacter)}));
    // Uncut, the position would take three times the bytes allowed and this save would fail; cut
    // to 1,000 characters it takes 3,000 bytes.
    read.checkerName = "Ann";
    ASSERT_TRUE(SiteDetails::Write(read));
    EXPECT_EQ(SiteDetails::Read(), read);
}

TEST_F(Stores, ASaveRemovesOnlyTheOldCopiesThatKilledSavesLeftWhereTheyWrote)
{
    const QTemporaryDir elsewhere;
    const auto leave = [&](const QString& path, int ageInSeconds) {
        putFile(path, QByteArray(1000, 'x'));
        QFile file(path);
        // Setting the time needs an open file, and Append opens it without emptying it.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageInSeconds), QFile::FileModificationTime));
    };
    leave(pathOf(".siteDetail.txt.lorvane-unsaved-AbcDef12"), 3600);
    leave(pathOf(".myDetails.txt.lorvane-unsaved-GhiJkl34"), 0); // Another instance may be saving now.
    const QStringList usersOwn{"siteDetail.txt.backup", "myDetails.txt.backup", "UserPreference.txt.backup",
                               "preferences.ini.backup"};
    for (const QString& name : usersOwn)
        leave(pathOf(name), 3600);
    // A store that is a link leads to a folder of the user's, where its copies are made.
    leave(elsewhere.filePath("mine.txt"), 3600);
    for (const char* name : {"mine.txt.orig01", "mine.txt.2026v1", ".mine.txt.lorvane-unsaved-MnoPqr56"})
        leave(elsewhere.filePath(name), 3600);
    // Saving the logo goes through this link, so the leftover beside mine.txt is removed and the
    // link itself stays.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("mine.txt"), pathOf("myDetails.txt")));

    ASSERT_TRUE(SiteDetails::Write({.name = "Ann"}) && MyDetails::Write({"logo"}));
    QStringList kept = QStringList(usersOwn) << ".myDetails.txt.lorvane-unsaved-GhiJkl34"
                                             << "myDetails.txt"
                                             << "siteDetail.txt";
    // The leftovers begin with a dot, so without QDir::Hidden they would not be listed and the
    // check would miss them.
    QStringList found = QDir(platform.storage).entryList(QDir::Files | QDir::Hidden);
    kept.sort();
    found.sort();
    EXPECT_EQ(found, kept);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"mine.txt", "mine.txt.2026v1", "mine.txt.orig01"}));
}

TEST_F(Stores, AFailedWriteGivesFalseAndNoMessage)
{
    // The folder is never made, so none of the files can be created.
    platform.storage = platform.scratchPath("missing");
    EXPECT_FALSE(UserPreference{true}.Write());
    EXPECT_FALSE(SiteDetails::Write({}));
    EXPECT_FALSE(MyDetails::Write({}));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(Stores, WhatTheSheetCannotKeepIsToldOnTheScreenWithTheReason)
{
    const auto picked = [](SiteDetails& stored) { stored.signature = QByteArray(1000, 's'); };
    struct Case
    {
        const char* file;
        QString what;
        std::function<void()> keep;
    };
    for (const auto& [file, what, keep] : {
             Case{"siteDetail.txt", "The signature", [&] { SiteDetails::Change(picked, "The signature"); }},
             Case{"myDetails.txt", "The logo",
                  [] { MyDetails::Change([](MyDetails& stored) { stored.CompanyLogo = "logo"; }, "The logo"); }},
         }) {
        SCOPED_TRACE(file);
        // Both rounds use the same platform, and the message of the first must not count for the
        // second.
        platform.messages.clear();
        {
            const FullDisk disk(10);
            keep();
            // The writes must end while the disk still counts as full; once the block is left,
            // they could succeed.
            Store::waitForWrites();
        }
        // The message may arrive after the write has ended, so it is waited for.
        ASSERT_TRUE(eventually([&] { return !platform.messages.isEmpty(); }));
        EXPECT_THAT(platform.messages, testing::ElementsAre(what + " was not kept. “" + pathOf(file)
                                                            + "” could not be written: File too large"));
        EXPECT_EQ(fileContent(pathOf(file)), "");
    }
}

} // namespace
