// Everything that reads bytes from outside is given damaged ones. Most of the checking is done by the sanitizers.

#include "Mutants.h"
#include "SafeHeightTable/TableFiles.h"
#include "Utilities/UserPreference.h"
#include "Utilities/ViewUtility.h"
#include "calculations/VelkResult.h"
#include "harness/ScriptedPlatform.h"
#include "model/MyDetails.h"
#include "model/SiteDetails.h"
#include "model/WindMapPage.h"
#include "platform/Amf3.h"
#include "platform/Zlib.h"
#include "services/xml/GeocodeResponse.h"
#include "support/StandInServer.h"

#include <cmath>

namespace lorvane {
namespace {

using namespace Qt::StringLiterals;

/// The largest lengths and numbers, and AMF3's objects, arrays, byte arrays and references.
const QByteArrayList BinaryTokens{"\xFF\xFF\xFF\xFF", "\x7F\xFF\xFF\xFF", "\x80\0\0\0"_ba, "\0\0\0\1"_ba,
                                  "\x0A\x0B\1",       "\x0A\1",           "\x0A\0"_ba,     "\x09\x7F\1",
                                  "\x0C\xFF\xFF\x7F", "\x06\2",           "\x08\1",        "\5\x7F\xF8"};

// A tiny half-transparent picture in the form in which the stores keep one. It must be readable as
// it stands, because `feedMutants` first demands that the original can be used.
QByteArray pictureBytes()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 128));
    return ViewUtility::BitmapToByteArray(Picture(image)).value();
}

QByteArray unpacked(const QByteArray& stream)
{
    // The limit is 1 MiB. `value()` throws if the stream cannot be unpacked, so this is for
    // undamaged originals.
    return Zlib::unpack(stream, 1 << 20).value();
}

// Bytes count as used if they give a picture, and such a picture must then also render at another
// size, so damage that gets past the reader still shows up here.
bool showsAPicture(const std::optional<QByteArray>& bytes)
{
    const auto picture = ViewUtility::ByteArrayToBitmap(bytes);
    if (picture) {
        EXPECT_FALSE(picture->toImage({8, 8}).isNull());
    }
    return picture.has_value();
}

// Each test gets its own scripted platform, and with it the storage folder in which the stores are
// damaged. A test first writes a good store and then calls `damageStore`, which takes the file's
// content as its original.
class OutsideBytes : public testing::Test
{
protected:
    /// Damages the store's file, and then, if it is packed, the record within: zlib's checksum would hide that layer.
    void damageStore(const QString& name, const std::function<bool()>& read) const
    {
        const QString path = platform.storage + '/' + name;
        const QByteArray original = fileContent(path);
        // Every mutant goes through the disk, so `read` takes the same path as for a real store.
        const auto readFile = [&](const QByteArray& bytes) {
            putFile(path, bytes);
            return read();
        };
        feedMutants({original, BinaryTokens, 1500}, readFile);

        const Amf3::Value stored = Amf3::decode(original).value();
        // A packed store is an AMF3 byte array around a zlib stream. The damage is done to the
        // unpacked record, which is then packed and encoded again, so the checksum fits and the
        // damage reaches the code that reads the record.
        if (const auto* stream = std::get_if<QByteArray>(&stored)) {
            feedMutants({unpacked(*stream), BinaryTokens, 1500},
                        [&](const QByteArray& record) { return readFile(Amf3::encode(Zlib::pack(record)).value()); });
        }
    }

    ScriptedPlatform platform;
};

TEST_F(OutsideBytes, TermsStore)
{
    ASSERT_TRUE(UserPreference{true}.Write());
    damageStore("UserPreference.txt", [] { return UserPreference::Read().has_value(); });
}

TEST_F(OutsideBytes, SignOffStore)
{
    ASSERT_TRUE(SiteDetails::Write({.client = "Tŷ Gwyn", .name = "Ann", .signature = pictureBytes()}));
    damageStore("siteDetail.txt", [] {
        // A store that cannot be read becomes empty details, whose signature then counts as
        // unused. A record that survives counts only if its picture does too.
        const SiteDetails details = SiteDetails::Read().value_or(SiteDetails());
        return showsAPicture(details.signature);
    });
}

TEST_F(OutsideBytes, LogoStore)
{
    ASSERT_TRUE(MyDetails::Write({pictureBytes()}));
    damageStore("myDetails.txt", [] { return showsAPicture(MyDetails::Read().CompanyLogo); });
}

TEST_F(OutsideBytes, PictureBytes)
{
    feedMutants({pictureBytes(), BinaryTokens}, showsAPicture);
    // The second pass damages the unpacked pixels and packs them again, so that the stream is
    // whole and only its content is wrong.
    feedMutants({unpacked(pictureBytes()), BinaryTokens},
                [](const QByteArray& pixels) { return showsAPicture(Zlib::pack(pixels)); });
}

TEST_F(OutsideBytes, TableFiles)
{
    const auto scaffold = std::make_shared<IndependentScaffold>();
    scaffold->windFactor = std::make_shared<OffLineWindMap>();
    scaffold->windFactor->windFactor = 27;
    // This search runs on the full sample tables, so it has to come before `platform.tables` is
    // pointed elsewhere. It tells which folder and page the scaffold's first design comes from.
    const DesignPtr found = VelkResult::findDesigns(scaffold)->designResults->at(0);

    // Only the index and the page of that design are installed, so that a search has nothing else to fall back on.
    const QString folder = '/' + folderOf(found->safeHeightLookUpTable) + '/';
    // `exchange` keeps the old path for copying from and makes the scratch folder the one that is
    // searched.
    const QString samples = std::exchange(platform.tables, platform.scratchPath("tables"));
    const QString index = folder + TableFiles::IndexFile;
    const QString page = folder + found->pageName.get() + ".csv";

    // The rows of the scaffold's load class and width. Damage to the other nine in ten would never be read.
    QByteArray rows;
    for (const QByteArray& row : fileContent(samples + page).split('\n'))
        rows += row.startsWith("3,5,0,") ? row + '\n' : QByteArray();

    // Damaged tables may cost designs, but a design that is still offered has to reach the
    // scaffold's height and have finite figures above zero. With doubled standards it is their
    // safe height that must suffice.
    const auto search = [&] {
        const auto result = VelkResult::findDesigns(scaffold);
        for (const DesignPtr& design : result->designResults.get()) {
            const auto& doubled = design->doubleStandardDesRes.get();
            EXPECT_GE(doubled ? doubled->safeHeight : design->safeHeight.get(), scaffold->height.get());
            for (const double figure : {design->tieDuty.get(), design->tieFrequency.get(), design->LegLoad.get()})
                EXPECT_TRUE(std::isfinite(figure) && figure > 0) << figure;
        }
        return !result->designResults->empty();
    };
    const QByteArrayList tokens{",", "\n", "\r\n", "-", "0", "9", "2147483647", "99999999999", "1e9", "../", "\0"_ba};
    // The page must be in place before the loop, because the index is damaged first and a search
    // needs both files. The index itself is installed by the first mutation run, which begins with
    // the original.
    putFile(platform.tables + page, rows);
    for (const auto& [file, original] : {std::pair{index, fileContent(samples + index)}, {page, rows}}) {
        const QString path = platform.tables + file;
        feedMutants({original, tokens, 300}, [&](const QByteArray& bytes) {
            putFile(path, bytes);
            return search();
        });
        // Puts the undamaged file back before the other one is damaged. Otherwise the last broken
        // index would make even the original page useless.
        putFile(path, original);
    }
}

TEST_F(OutsideBytes, PageCalls)
{
    const QByteArray marker = pageCallMarker("Windows");
    const auto navigate = [&](const QByteArray& address) {
        const auto call = readPageCall(address, marker);
        WindMapPage page{OnLineWindMap()};
        // Without a readable call the page takes an empty one, which has to be harmless too.
        page.take(call.value_or(PageCall()));
        // The page is new in each round and has no earlier factor to keep, so a valid verdict and
        // a factor above zero must go together.
        EXPECT_EQ(page.verdict == WindMapPage::Verdict::Valid, page.windFactor > 0);
        // NaN is allowed in the position, as half a position leaves the other half without a
        // value, but infinity is not.
        EXPECT_TRUE(std::isfinite(page.windFactor) && !std::isinf(page.latitude) && !std::isinf(page.longitude));
        // The position goes into the address, and whatever was read must not change the host.
        EXPECT_EQ(page.address("http://maps.test", 16).host(), "maps.test");
        return call.has_value();
    };

    const QByteArrayList tokens{"e308", "e-400", "99999999999", "-", "\"", "[", "{", ",", "null", "\\ud800", "inf"};
    for (const auto& [method, argument] :
         {std::pair{"getWindFactor"_ba, "25.25"_ba}, {"getSeasonValue", "1"}, {"getSiteLocation", R"("51.5,-0.25")"}}) {
        const auto recordWith = [name = method](const QByteArray& value) -> QByteArray {
            return R"({"method":")" + name + R"(","arguments":[)" + value + R"(],"callBack":"x"})";
        };
        const auto send = [&](const QByteArray& record) { return navigate(marker + record.toBase64()); };

        // The damage is done at three depths: to the whole address, to the JSON before it is
        // encoded, and to the argument alone within a sound record. Damage from outside would
        // seldom leave a record that still parses, so the inner layers get runs of their own.
        feedMutants({marker + recordWith(argument).toBase64(), {marker, "%", "%00", "%5B", "=", "/"}, 1000}, navigate);
        feedMutants({recordWith(argument), tokens}, send);
        feedMutants({argument, tokens}, [&](const QByteArray& value) { return send(recordWith(value)); });
    }
}

TEST_F(OutsideBytes, GeocoderAnswers)
{
    const QByteArray answer = geocoderAnswer({{"Tŷ Gwyn &amp; Co", "51.5", "-0.25"}, {"Mill Lane", "52", "0"}});
    // Among these are a character reference that XML forbids, an entity that is not declared, one
    // defined by itself, and the byte order mark of UTF-16.
    const QByteArrayList tokens{
        "<result>", "</result>", "<a>",   "<a/>", "<![CDATA[", "]]>",       "<!--",
        "&#x0;",    "&b;",       "<?a?>", "x:",   "\xFF\xFE",  " xmlns=''", "<!DOCTYPE a [<!ENTITY b '&b;'>]>"};
    feedMutants({answer, tokens}, [](const QByteArray& xml) { return readGeocodeResponse(xml).has_value(); });
}

} // namespace
} // namespace lorvane
