/*
 * Checks the way from a pair of coordinates to a site address, at two levels. The lookUp function
 * goes through OnLineWindMap and sees only the address, which is empty after a failure;
 * endsInFault asks the Geocoder itself and tells a fault from a result. A StandInGeocoder makes
 * the geocoder settings lead to it while it lives, and a ScopedSetting declared after it replaces
 * one of them. The tests swap its handler to vary the answer, and read its list of requests to see
 * what was sent.
 */
#include "model/WindFactor.h"
#include "services/xml/Geocoder.h"
#include "support/HostNames.h"
#include "support/LoadWatch.h"
#include "support/StandInServer.h"

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>

namespace lorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Lies exactly at the default coordinates of lookUp.
const QByteArray OnePlace = geocoderAnswer({{"1 Mill Lane", "51.5", "-0.25"}});

QString lookUp(double latitude = 51.5, double longitude = -0.25)
{
    OnLineWindMap wind;
    // Not empty, so that an empty address afterwards shows that the lookup cleared it.
    wind.SiteAddress = "An earlier address";
    const QSignalSpy notices(&wind, &WindFactor::SITEADDRESS_LOADED);
    wind.UpdateSiteAddress(latitude, longitude);
    // The notice must not come from within the call, but later from the event loop.
    EXPECT_EQ(notices.size(), 0);
    EXPECT_TRUE(eventually([&] { return !notices.empty(); }));
    // Lets anything still queued run, so that a second notice would be counted below.
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.size(), 1);
    return wind.SiteAddress;
}

bool endsInFault(HttpLimits limits = {})
{
    Geocoder geocoder(nullptr, limits);
    const QSignalSpy results(&geocoder, &Geocoder::result);
    const QSignalSpy faults(&geocoder, &Geocoder::fault);
    geocoder.getData("51.5,-0.25", "false");
    EXPECT_TRUE(eventually([&] { return results.size() + faults.size() > 0; }));
    // Exactly one signal in all: a fault that follows a result, or comes twice, does not count as
    // ending in a fault.
    return faults.size() == 1 && results.empty();
}

TEST(SiteAddress, IsAskedForOverTlsWithTheShortestNumbersAndTheKey)
{
    StandInGeocoder service(answerWith(OnePlace));
    EXPECT_EQ(lookUp(), "1 Mill Lane");
    // Each of these signs would end or alter the value in a query, so they must arrive as %26,
    // %3D, %2B and %23.
    const ScopedSetting awkwardKey("LORVANE_GEOCODER_KEY", "a&b=c+d#");
    // Needs eight decimals, and must be written without an exponent; 53 must come without a
    // decimal point.
    lookUp(53, -0.00000012);

    EXPECT_THAT(service.requests,
                ElementsAre(QString("/maps/api/geocode/xml?latlng=51.5%2C-0.25&sensor=false&key=") + service.Key,
                            "/maps/api/geocode/xml?latlng=53%2C-0.00000012&sensor=false&key=a%26b%3Dc%2Bd%23"));
}

TEST(SiteAddress, IsThatOfTheNearestReadableResult)
{
    // All are measured from 51.5, -0.25. In the first case the places lie 0.5, 0.05 and 1.25
    // degrees away, so the second wins; in the next, both lie 0.25 away and the first is kept.
    // “51.5x” is no number, so that result is passed over for a readable one, however far. A
    // nearest result with an empty address still wins, and gives an empty address.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {geocoderAnswer({{"Far", "52", "-0.25"}, {"Tŷ Gwyn &amp; Co", "51.5", "-0.3"}, {"Farther", "51.5", "1"}}),
         "Tŷ Gwyn & Co"},
        {geocoderAnswer({{"First", "51.75", "-0.25"}, {"As near", "51.25", "-0.25"}}), "First"},
        {geocoderAnswer({{"Half read", "51.5x", "-0.25"}, {"Blank", "", ""}, {"Readable", "-60", "90"}}), "Readable"},
        {geocoderAnswer({{"", "51.5", "-0.25"}, {"Named but far", "50", "0"}}), ""},
        {geocoderAnswer({{"Nowhere", "inf", "nan"}}), ""},
        {geocoderAnswer({{"Refused", "51.5", "-0.25"}}, "REQUEST_DENIED"), ""},
        {geocoderAnswer({}), ""},
        {"Not XML", ""},
        {geocoderAnswer({{QByteArray(1000, 'a'), "51.5", "-0.25"}}), QString(1000, 'a')},
        {geocoderAnswer({{QByteArray(1001, 'a'), "51.5", "-0.25"}}), ""},
        {geocoderAnswer({{"Near", "51.5", "-0.25"}, {QByteArray(200'000, 'a'), "0", "0"}}), ""},
    };
    StandInGeocoder service;
    // The last cases are about length: 1,000 characters are kept and 1,001 give no address at all,
    // not a shortened one. An overlong address spoils the whole answer even when it belongs to a
    // place that is not the nearest.
    for (const auto& [answer, address] : cases) {
        service.handler = answerWith(answer);
        EXPECT_EQ(lookUp(), address) << answer.toStdString();
    }

    service.handler = answerWith(OnePlace);
    // The service would answer with a place, but there is no distance to a coordinate that is not
    // a number.
    EXPECT_EQ(lookUp(51.5, std::nan("")), "");
}

TEST(SiteAddress, IsFoundOnAServiceWhoseFirstAddressNeverAnswers)
{
    StandInGeocoder service(answerWith(OnePlace));
    const SilentIpv6Port silent(service.port());
    const ScopedSetting host("LORVANE_GEOCODER_HOST", DualStackHost + (':' + QString::number(service.port())));
    EXPECT_EQ(lookUp(), "1 Mill Lane");
}

TEST(SiteAddress, IsEmptyWithoutAUsableGeocoderSetting)
{
    EXPECT_EQ(lookUp(), "");

    StandInGeocoder service(answerWith(OnePlace));
    // The setting takes a host and port only. One with a scheme, or with a path and query, must
    // lead to no request at all, as the empty list below shows.
    for (const QString& host : {service.origin(), service.host() + "/elsewhere?"}) {
        const ScopedSetting setting("LORVANE_GEOCODER_HOST", host);
        EXPECT_EQ(lookUp(), "") << host;
    }
    EXPECT_THAT(service.requests, IsEmpty());
}

TEST(Geocoder, AnswersThatAreNotPlainXmlAreFaults)
{
    // One entity would supply the status text and the other would read a local file. The
    // declaration must be refused in each encoding, also where its bytes do not look like
    // “<!DOCTYPE”.
    const QByteArray entities = "<!DOCTYPE a [<!ENTITY b 'OK'><!ENTITY c SYSTEM 'file:///etc/passwd'>]>"
                                "<a><status>&b;</status></a>";
    const QByteArray entitiesInUtf16 =
        QStringEncoder(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom)(QString(entities));
    // "<" and ">" are written as "+ADw-" and "+AD4-" in UTF-7.
    const QByteArray entitiesInUtf7 = R"(<?xml version="1.0" encoding="UTF-7"?>)"
                                      R"(+ADw-!DOCTYPE GeocodeResponse [+ADw-!ENTITY a "1 Mill Lane"+AD4-]+AD4-)"
                                      + geocoderAnswer({{"&a;", "51.5", "-0.25"}}).sliced(OnePlace.indexOf('\n'));

    StandInGeocoder service;
    // Among them an answer cut off by five bytes, one with a second root element, and 50,000
    // elements opened inside each other, which a parser that calls itself for each level might not
    // survive.
    for (const QByteArray& answer :
         {QByteArray(), OnePlace.chopped(5), OnePlace + "<again/>", entities, entitiesInUtf16, entitiesInUtf7,
          QByteArray("<a>&unknown;</a>"), QByteArray("<a>").repeated(50'000)}) {
        service.handler = answerWith(answer);
        EXPECT_TRUE(endsInFault()) << answer.left(80).toStdString();
    }
    // The body is right, so the status alone makes the fault.
    service.handler = answerWith(OnePlace, 500);
    EXPECT_TRUE(endsInFault());
}

TEST(Geocoder, ReadsAnAnswerInEachFormThatServersSend)
{
    const auto raw = [](const QByteArray& answer) {
        return [answer](const QString& /*target*/, QTcpSocket& client) {
            client.write(answer);
            // Closes only after the written bytes are sent. For an answer without a length, this
            // close marks the end of the body.
            client.disconnectFromHost();
        };
    };
    const std::vector<StandInServer::Handler> forms{
        raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(OnePlace, 7)),
        raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n"
            + chunked(gzipped(OnePlace), 100)),
        raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\n\n" + OnePlace),
        [](const QString& target, QTcpSocket& client) {
            // Two redirects in a row: /maps leads to /moved, that to /moved/again, and only there
            // is the answer given.
            const QByteArray next = target.startsWith("/maps") ? "/moved" : "/moved/again";
            if (target.startsWith("/moved/again"))
                answerWith(OnePlace)(target, client);
            else
                answerWith("", 307, "Location: " + next + "?latlng=1\r\n")(target, client);
        },
    };
    StandInGeocoder service;
    for (const auto& form : forms) {
        service.handler = form;
        EXPECT_FALSE(endsInFault()) << service.requests.join(' ');
    }

    // Bodies shorter than promised, a chunk size that is no hexadecimal number, codings that were
    // not asked for, a small gzip body that unpacks to more than 2 MiB, a greeting that is not
    // HTTP, and a redirect that leads back to itself for good.
    const std::vector<StandInServer::Handler> broken{
        raw("HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n" + OnePlace),
        raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(OnePlace, 7).first(100)),
        raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + OnePlace),
        // Codings that were not offered, in bodies that are right.
        raw("HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\n" + packedBy({"brotli", "-c"}, OnePlace)),
        raw("HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\n\r\n" + packedBy({"zstd", "-c", "-q"}, OnePlace)),
        raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + gzipped(OnePlace + QByteArray(2 << 20, ' '))),
        raw("SMTP ready\r\n\r\n" + OnePlace),
        answerWith("", 302, "Location: /maps/api/geocode/xml\r\n"),
    };
    for (const auto& answer : broken) {
        service.handler = answer;
        EXPECT_TRUE(endsInFault());
    }
}

TEST(Geocoder, GivesUpOnAnAnswerThatIsTooLargeOrNeverEnds)
{
    StandInGeocoder service(answerWith(OnePlace));
    // The limit itself is still allowed; one byte less is a fault.
    EXPECT_FALSE(endsInFault({.bytes = OnePlace.size()}));
    EXPECT_TRUE(endsInFault({.bytes = OnePlace.size() - 1}));

    // qCompress puts a length of four bytes before the zlib stream, and HTTP's deflate is the
    // stream alone.
    const QByteArray packed = qCompress(OnePlace + QByteArray(2 << 20, ' ')).mid(4);
    service.handler = answerWith(packed, 200, "Content-Encoding: deflate\r\n");
    // The limit counts unpacked bytes: the body is small on the wire, fits within 3 MiB once
    // unpacked, and exceeds the default.
    EXPECT_FALSE(endsInFault({.bytes = 3 << 20}));
    EXPECT_TRUE(endsInFault());

    // With no handler the service takes the request and never answers.
    service.handler = {};
    EXPECT_TRUE(endsInFault({.time = 200ms}));

    service.handler = [](const QString& /*target*/, QTcpSocket& client) {
        // Without a length the body lasts until the connection closes, and spaces after the root
        // element are valid XML. Nothing but the time limit can end this answer.
        client.write("HTTP/1.1 200 OK\r\n\r\n" + OnePlace);
        auto* drip = new QTimer(&client);
        drip->callOnTimeout(&client, [&client] { client.write(" "); });
        QObject::connect(&client, &QTcpSocket::disconnected, drip, &QTimer::stop);
        drip->start(20ms);
    };
    EXPECT_TRUE(endsInFault({.time = 300ms}));
}

TEST(Geocoder, GivesUpOnAnEndlessHeadBeforeItHoldsMuch)
{
    const QByteArray line(64 << 10, 'a');
    // Each pair is a start sent once and a part repeated without end: long header lines, one
    // header line that never ends, many short ones, an endless status line, and interim answers
    // that are never followed by a final one.
    const std::vector<std::pair<QByteArray, QByteArray>> heads{
        {"HTTP/1.1 200 OK\r\n", "X-Padding: " + line + "\r\n"},
        {"HTTP/1.1 200 OK\r\nX-Padding: ", line},
        {"HTTP/1.1 200 OK\r\n", QByteArray("X: a\r\n").repeated(10'000)},
        {"HTTP/1.1 200 ", line},
        {"", "HTTP/1.1 100 Continue\r\n\r\n"},
    };
    for (const auto& [start, repeated] : heads) {
        const StandInGeocoder service(answerEndlessly(start, repeated));
        const LoadWatch watch;
        EXPECT_TRUE(endsInFault({.time = 3s})) << repeated.left(40).toStdString();
        // The time limit alone would also end in a fault, so the memory shows whether the head was
        // cut short early.
        EXPECT_LT(watch.growth(), 32 << 20) << repeated.left(40).toStdString();
    }
}

TEST(Geocoder, KeyReachesNoStrangerAndIsNotPrinted)
{
    testing::internal::CaptureStderr();
    for (const auto security : {StandInServer::Security::UntrustedTls, StandInServer::Security::Plain}) {
        const StandInGeocoder impostor(answerWith(OnePlace), security);
        // A plain server never completes the TLS handshake, so that case lasts until its time
        // limit, which is therefore short.
        EXPECT_TRUE(endsInFault({.time = security == StandInServer::Security::Plain ? 300ms : 10s}));
        // The key travels in the request's target, so a server that got no request has not seen
        // it.
        EXPECT_THAT(impostor.requests, IsEmpty());
    }

    {
        const StandInGeocoder misnamed(answerWith(OnePlace));
        // The same server under a name that its certificate does not cover.
        const ScopedSetting host("LORVANE_GEOCODER_HOST", "localhost:" + QString::number(misnamed.port()));
        EXPECT_TRUE(endsInFault());
        EXPECT_THAT(misnamed.requests, IsEmpty());
    }

    // Speaks TLS as the service does, so the fault can only come from its being another server.
    // The redirect repeats the target, key included, and so following it would hand the key over.
    const StandInServer elsewhere(answerWith(OnePlace), StandInServer::Security::Tls);
    const StandInGeocoder service([&](const QString& target, QTcpSocket& client) {
        answerWith("", 302, "Location: " + (elsewhere.origin() + target).toUtf8() + "\r\n")(target, client);
    });
    EXPECT_TRUE(endsInFault());
    EXPECT_THAT(elsewhere.requests, IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr(service.Key)));
}

} // namespace
} // namespace lorvane
