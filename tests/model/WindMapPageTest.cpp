/*
 * Follows calls that a web page makes by navigating, from the address to the state of a
 * WindMapPage. A call is a JSON record in base64 behind a marker; `record` and `after` build one,
 * and `navigate` reads it back and hands it to the page. The tests then compare the page's
 * verdict, wind factor, season and position. Where the order of calls matters, they skip the
 * address and give the page its calls directly.
 */
#include "model/WindMapPage.h"

#include "support/Testing.h"

#include <cmath>

namespace lorvane {
namespace {

using Verdict = WindMapPage::Verdict;
using testing::NanSensitiveDoubleEq;

// The platform's name chooses the marker. The one for "Windows" matches the "tuoba:[SWVData]"
// spelt out below, and the one for "IOS" matches "about:[SWVData]".
const QByteArray Marker = pageCallMarker("Windows");

void navigate(WindMapPage& page, const QByteArray& address)
{
    // An address that yields no call leaves the page as it was, which the test of malformed calls
    // relies on.
    if (const auto call = readPageCall(address, Marker))
        page.take(*call);
}

QByteArray record(const QByteArray& method, const QByteArray& arguments)
{
    // The arguments go in as raw JSON. A text must therefore bring its own quotes, an empty string
    // gives an empty list, and "31,32" gives two arguments.
    return (R"({"method":")" + method + R"(","arguments":[)" + arguments + "]}").toBase64();
}

/// A page that has reported a wind factor of 20, after one more navigation.
WindMapPage after(const QByteArray& address)
{
    WindMapPage page{OnLineWindMap()};
    // This makes the verdict Valid and gives a known factor, so a later call that is refused shows
    // by the 20 that stays.
    page.take({"getWindFactor", {20}});
    navigate(page, address);
    return page;
}

WindMapPage after(const QByteArray& method, const QByteArray& arguments)
{
    return after("tuoba:[SWVData]" + record(method, arguments));
}

TEST(WindMapPage, AddressHoldsFivePairsBetweenCommas)
{
    OnLineWindMap wind;
    // The lambda holds `wind` by reference and builds a new page for each address, so the changes
    // made in the loop below take effect.
    const auto addressFor = [&](double height) {
        return QString(WindMapPage(wind).address("http://maps.test:81", height).toEncoded());
    };
    EXPECT_EQ(addressFor(16), "http://maps.test:81/?height=16,latitude=53.74,longitude=-1.8,surroundings=1,season=3");

    using enum WindSiteSurroundings;
    // A wind map without a season sends 3, the same number as a fresh one, which is set to winter.
    for (const auto& [surroundings, season, end] : {std::tuple{Sea, std::optional(Season::Spring), "=3,season=0"},
                                                    {City, Season::Autumn, "=2,season=2"},
                                                    {Country, std::nullopt, "=0,season=3"}}) {
        wind.siteWindShielding = surroundings;
        wind.season = season;
        EXPECT_EQ(addressFor(16.5),
                  QString("http://maps.test:81/?height=16.5,latitude=53.74,longitude=-1.8,surroundings") + end);
    }
}

TEST(WindMapPage, WindFactorCountsIfItRoundsToAFiniteTenthAboveZero)
{
    // Halves round up, so 25.25 becomes 25.3 and 0.05 just reaches 0.1. A number may also come as
    // text.
    for (const auto& [argument, factor] : {std::pair{"25.25", 25.3}, {"0.05", 0.1}, {"41", 41.0}, {R"("23.44")", 23.4}})
        EXPECT_EQ(after("getWindFactor", argument).windFactor, factor) << argument;

    // 0.04 rounds to zero. 1e308 is finite itself, but ten times as much is past the largest
    // double, about 1.8e308. A refused factor changes the verdict and leaves the old 20 in place,
    // so the factor alone does not tell whether it still counts.
    for (const char* argument : {"0.04", "-26", "null", "1e308", R"("Infinity")", R"("")"}) {
        const WindMapPage page = after("getWindFactor", argument);
        EXPECT_EQ(page.verdict, Verdict::Invalid) << argument;
        EXPECT_EQ(page.windFactor, 20) << argument;
    }
}

TEST(WindMapPage, SeasonAndPositionAreReadOrLeftWithoutAValue)
{
    for (const char* summer : {"1", "1.0", R"("1")"})
        EXPECT_EQ(after("getSeasonValue", summer).season, Season::Summer) << summer;
    // Fractions are not cut off: -0.5 and 1.9 would otherwise pass as 0 and 1. 4294967297 is 2^32
    // + 1 and would wrap to 1 in 32 bits.
    for (const char* none : {"-0.5", "1.9", R"("0.5")", "3.5", "7", "-1", "4294967297", "1e300", "null"})
        EXPECT_EQ(after("getSeasonValue", none).season, std::nullopt) << none;

    const double nan = std::nan("");
    // An empty text keeps the position the page had, a half that is absent or unreadable becomes
    // NaN, and a third number is ignored. NaN is not equal even to itself, hence the special
    // matcher.
    for (const auto& [text, latitude, longitude] : {std::tuple{R"("51.5, -0.25,9")", 51.5, -0.25},
                                                    {R"("")", 53.74, -1.8},
                                                    {R"("51.5")", 51.5, nan},
                                                    {R"("north,2")", nan, 2.0}}) {
        const WindMapPage page = after("getSiteLocation", text);
        EXPECT_THAT(page.latitude, NanSensitiveDoubleEq(latitude)) << text;
        EXPECT_THAT(page.longitude, NanSensitiveDoubleEq(longitude)) << text;
    }
}

TEST(WindMapPage, CallIsFoundWhereverTheMarkerStands)
{
    const QByteArray call = record("getWindFactor", "31");
    // The call may be percent-encoded, stand behind other text, have stray characters inside its
    // base64, or hold its keys in another order with extra ones. Of two calls in one address the
    // first counts: 31, not 39.
    for (const QByteArray& address : QByteArrayList{
             QByteArray("tuoba:[SWVData]" + call).toPercentEncoding(),
             "http://maps.test/?tuoba:[SWVData]" + call,
             "tuoba:[SWVData]" + call.left(9) + "%0A !" + call.mid(9),
             "tuoba:[SWVData]" + call + "tuoba:[SWVData]" + record("getWindFactor", "39"),
             "tuoba:[SWVData]" + QByteArray(R"({"callBack":"x","arguments":[31],"method":"getWindFactor"})").toBase64(),
         })
        EXPECT_EQ(after(address).windFactor, 31) << address.toStdString();

    EXPECT_FALSE(isPageCall("about:[SWVData]" + call, Marker));
    EXPECT_TRUE(readPageCall("about:[SWVData]" + call, pageCallMarker("IOS")));
}

TEST(WindMapPage, AfterLostCallsOnlyANewPositionSeasonAndValidWindFactorCount)
{
    const PageCall position{"getSiteLocation", {"52.25,-1.5"}};
    const PageCall season{"getSeasonValue", {1}};
    const PageCall validFactor{"getWindFactor", {27}};
    // The three calls may come in either order, but each must bring something: an empty position
    // and a factor of 0 do not count.
    for (const auto& [calls, verdict] : std::initializer_list<std::pair<QList<PageCall>, Verdict>>{
             {{}, Verdict::Invalid},
             {{validFactor}, Verdict::Invalid},
             {{position}, Verdict::Invalid},
             {{{"getSiteLocation", {""}}, validFactor}, Verdict::Invalid},
             {{position, season, {"getWindFactor", {0}}}, Verdict::Invalid},
             {{position, validFactor}, Verdict::Invalid},
             {{season, validFactor}, Verdict::Invalid},
             {{position, season, validFactor}, Verdict::Valid},
             {{validFactor, season, position}, Verdict::Valid},
         }) {
        // The page starts out Valid, so an Invalid verdict below comes from the lost calls and not
        // from a page that has yet to report.
        WindMapPage page = after("getWindFactor", "24");
        page.callsLost();
        for (const PageCall& call : calls)
            page.take(call);
        EXPECT_EQ(page.verdict, verdict) << calls.size() << " calls";
    }

    // Before the page's first wind factor there is nothing to withhold, and the offline link stays.
    WindMapPage fresh{OnLineWindMap()};
    fresh.callsLost();
    EXPECT_EQ(fresh.verdict, Verdict::Awaited);
    fresh.take(validFactor);
    // The loss is remembered although the verdict was still Awaited: a factor that would normally
    // be enough now waits for position and season.
    EXPECT_EQ(fresh.verdict, Verdict::Invalid);
    fresh.take(position);
    EXPECT_EQ(fresh.verdict, Verdict::Invalid);
    fresh.take(season);
    EXPECT_EQ(fresh.verdict, Verdict::Valid);
}

TEST(WindMapPage, MalformedCallChangesNothing)
{
    // These fail as calls: broken base64 or JSON, the wrong shape, a method name in the wrong
    // case, or arguments of the wrong number or type. That differs from a null or an empty text as
    // the factor, which is a proper call and makes the verdict Invalid.
    for (const QByteArray& text : QByteArrayList{
             "",
             "!!!",
             record("getWindFactor", "31").chopped(6),
             QByteArray("[31]").toBase64(),
             QByteArray(R"({"method":"getWindFactor","arguments":31})").toBase64(),
             QByteArray("[").repeated(100'000).toBase64(),
             record("getwindfactor", "31"),
             record("getWindFactor", ""),
             record("getWindFactor", "31,32"),
             record("getWindFactor", "[31]"),
             record("getWindFactor", "true"),
             record("getSeasonValue", "{}"),
             record("getSiteLocation", "51.5"),
         }) {
        // The marker alone makes an address a page call, even with nothing behind it. Whether the
        // call can be read is a separate question.
        EXPECT_TRUE(isPageCall(Marker + text, Marker));
        const WindMapPage page = after(Marker + text);
        EXPECT_EQ(std::tuple(page.verdict, page.windFactor, page.latitude, page.season),
                  std::tuple(Verdict::Valid, 20.0, 53.74, std::optional(Season::Winter)))
            << QByteArray::fromBase64(text).left(80).toStdString();
    }
}

} // namespace
} // namespace lorvane
