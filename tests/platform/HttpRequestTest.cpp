#include "platform/HttpRequest.h"

#include "support/HostNames.h"
#include "support/LoadWatch.h"
#include "support/StandInServer.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <sys/socket.h>

namespace lorvane {
namespace {

using namespace std::chrono_literals;

/// How the server leaves the connection once it has written its answer.
enum class Ending {
    LeftOpen,
    Closed, ///< Over TLS with the message that closes it.
    Reset,
    Dropped, ///< Over TLS without the message that closes it.
};

// The handler keeps its own copies of the answer and the ending, so it may outlive the table row
// it was made from. It gives the same answer whatever target is asked for.
StandInServer::Handler answerRaw(const QByteArray& answer, Ending ending)
{
    return [answer, ending](const QString& /*target*/, QTcpSocket& client) {
        client.write(answer);
        if (auto* tls = qobject_cast<QSslSocket*>(&client)) {
            // What is written to a TLS socket waits twice, first as plain text and then encrypted,
            // so both counts have to reach zero before the ending may cut the connection. A wait
            // that fails or takes ten seconds ends the loop too.
            while (tls->encryptedBytesToWrite() + tls->bytesToWrite() > 0 && tls->waitForBytesWritten(10'000)) {
            }
        }
        client.flush();
        // Taken before the switch, since a socket that has been aborted has no descriptor left to
        // ask for.
        const int socket = int(client.socketDescriptor());
        switch (ending) {
        case Ending::LeftOpen: break;
        case Ending::Closed: client.disconnectFromHost(); break;
        case Ending::Reset: {
            // Lingering for zero seconds makes the close send a reset in place of the ordinary end
            // of the stream.
            const linger now{.l_onoff = 1, .l_linger = 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
            client.abort();
            break;
        }
        case Ending::Dropped:
            // Ends the connection beneath the TLS layer, so that abort can no longer send the
            // closing message and the client meets a bare end of the stream.
            shutdown(socket, SHUT_RDWR);
            client.abort();
            break;
        }
    };
}

/// The body that the request ends with, or none if it fails.
std::optional<QByteArray> bodyFrom(const QString& address, HttpLimits limits = {})
{
    const HttpRequest request(address, limits, nullptr);
    // The outer optional tells whether the request has ended, the inner one whether it ended with
    // a body. That is why a failure assigns an empty inner optional: a plain std::nullopt would
    // clear the outer one, and the wait below would go on.
    std::optional<std::optional<QByteArray>> outcome;
    QObject::connect(&request, &HttpRequest::finished, [&](const QByteArray& body) { outcome = body; });
    QObject::connect(&request, &HttpRequest::failed, [&] { outcome = std::optional<QByteArray>(); });
    EXPECT_TRUE(eventually([&] { return outcome.has_value(); }));
    // A request that gave neither signal in time has failed the expectation above, and counts here
    // as one without a body.
    return outcome.value_or(std::nullopt);
}

TEST(HttpRequest, TakesTheBodyThatTheFramingGivesAndNoOther)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // qCompress puts a length of four bytes before its zlib stream, which HTTP's deflate coding
    // does not have.
    const QByteArray zlib = qCompress(QByteArray("abc")).mid(4);
    struct Case
    {
        QByteArray answer;
        Ending ending;
        // No value means that the request must fail. An empty string is a body that came and held
        // nothing.
        std::optional<QByteArray> body;
    };
    // A body expected from a connection left open shows that the framing alone ended it. Among the
    // rows: deflate without its zlib header and checksum is refused; "5" and "5, 5" agree on one
    // length, while 3 and 5 contradict each other; and an indented "Content-Length: 2" continues
    // the note before it, so that the body runs to the close and is "abcde", not "ab".
    const std::vector<Case> cases{
        {"HTTP/1.1 204 No Content\r\n\r\n", Ending::LeftOpen, ""},
        {"HTTP/1.1 204 No Content\r\n\r\nnot a body", Ending::Closed, ""},
        {ok + "Content-Encoding: deflate\r\n\r\n" + zlib, Ending::Closed, "abc"},
        {ok + "Content-Encoding: deflate\r\n\r\n" + zlib.mid(2).chopped(4), Ending::Closed, std::nullopt},
        {ok + "Content-Encoding: gzip\r\n\r\n" + gzipped("ab") + gzipped("cd"), Ending::Closed, std::nullopt},
        {ok + "Content-Encoding: gzip\r\n\r\n" + gzipped("ab") + "junk", Ending::Closed, std::nullopt},
        {ok + "Content-Encoding: GZIP\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(gzipped("abc"), 5),
         Ending::LeftOpen, "abc"},
        {ok + "Transfer-Encoding: notchunked\r\n\r\n" + chunked("abc", 5), Ending::Closed, std::nullopt},
        {ok + "Content-Length: 5\r\nContent-Length: 5, 5\r\n\r\nabcde", Ending::LeftOpen, "abcde"},
        {ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nabcde", Ending::Closed, std::nullopt},
        {ok + "Content-Length: +3\r\n\r\nabcde", Ending::Closed, std::nullopt},
        {ok + "X-Note: a\r\n Content-Length: 2\r\n\r\nabcde", Ending::Closed, "abcde"},
        {"HTTP/1.1 101 Switching Protocols\r\n\r\n" + ok + "Content-Length: 3\r\n\r\nabc", Ending::LeftOpen,
         std::nullopt},
        {"HTTP/1.1 206 Partial Content\r\nContent-Length: 3\r\n\r\nabc", Ending::LeftOpen, std::nullopt},
        {"HTTP/1.1 299 Unheard Of\r\nContent-Length: 3\r\n\r\nabc", Ending::LeftOpen, std::nullopt},
        {"HTTP/1.9 200 OK\r\nContent-Length: 3\r\n\r\nabc", Ending::LeftOpen, std::nullopt},
        {"HTTP/2 200 OK\r\nContent-Length: 3\r\n\r\nabc", Ending::LeftOpen, std::nullopt},
        {ok + "\r\nabc", Ending::Closed, "abc"},
        {ok + "\r\nabc", Ending::Reset, std::nullopt},
    };
    StandInServer server;
    for (const auto& [answer, ending, body] : cases) {
        // One server answers every row, so its handler has to be replaced before the next request
        // starts.
        server.handler = answerRaw(answer, ending);
        EXPECT_EQ(bodyFrom(server.origin()), body) << answer.toStdString();
    }

    // Over TLS a body without a length that curl reads, or a last chunk, ends only with the message that closes.
    const std::vector<Case> overTls{
        {ok + "\r\nabc", Ending::Closed, "abc"},
        {ok + "\r\nabc", Ending::Dropped, std::nullopt},
        {ok + "Content-Length: 3\r\n\r\nabc", Ending::Dropped, "abc"},
        {ok + "Transfer-Encoding: chunked\r\n\r\n" + chunked("abc", 2), Ending::Dropped, "abc"},
        {ok + "Content-Length: 99999999999999999999\r\n\r\nabc", Ending::Closed, "abc"},
        {ok + "Content-Length: 99999999999999999999\r\n\r\nabc", Ending::Dropped, std::nullopt},
        {ok + "Transfer-Encoding: identity\r\n\r\nabc", Ending::Dropped, std::nullopt},
    };
    StandInServer tls({}, StandInServer::Security::Tls);
    for (const auto& [answer, ending, body] : overTls) {
        tls.handler = answerRaw(answer, ending);
        // The ending is printed too, because some answers stand in the table twice and differ only
        // in that.
        EXPECT_EQ(bodyFrom(tls.origin()), body) << answer.toStdString() << int(ending);
    }
}

TEST(HttpRequest, TakesOneOfTheCodingsThatItOffersAndRefusesAnyOtherByItsHead)
{
    const QByteArray content = "abc";
    // Each refused body is truly packed as its head says, so the refusal rests on the head and not
    // on broken data. Empty items in a list, or a header without a value, count for nothing: ",
    // gzip" followed by an empty header still names one coding. Two layers are refused whether one
    // header names them or two.
    const std::vector<std::pair<QByteArray, std::optional<QByteArray>>> answers{
        {"Content-Encoding: deflate\r\n\r\n" + qCompress(content).mid(4), content},
        {"Content-Encoding: gzip\r\n\r\n" + gzipped(content), content},
        {"Content-Encoding: , gzip\r\nContent-Encoding:\r\n\r\n" + gzipped(content), content},
        {"Content-Encoding: gzip, gzip\r\n\r\n" + gzipped(gzipped(content)), std::nullopt},
        {"Content-Encoding: gzip\r\nContent-Encoding: gzip\r\n\r\n" + gzipped(gzipped(content)), std::nullopt},
        {"Content-Encoding: br\r\n\r\n" + packedBy({"brotli", "-c"}, content), std::nullopt},
        {"Content-Encoding: zstd\r\n\r\n" + packedBy({"zstd", "-c", "-q"}, content), std::nullopt},
        {"Content-Encoding: x-gzip\r\n\r\n" + gzipped(content), std::nullopt},
        {"Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked(gzipped(content), 5), std::nullopt},
        {"Transfer-Encoding: gzip\r\n\r\n" + gzipped(content), std::nullopt},
    };
    StandInServer server;
    for (const auto& [rest, body] : answers) {
        server.handler = answerRaw("HTTP/1.1 200 OK\r\n" + rest, Ending::Closed);
        EXPECT_EQ(bodyFrom(server.origin()), body) << rest.left(60).toStdString();
    }
}

TEST(HttpRequest, UnpacksWithoutHoldingUpTheEventLoopWhateverTheBodyHolds)
{
    const QByteArray slow = gzippedNothing(16 << 20);
    const std::vector<std::pair<QByteArray, std::optional<QByteArray>>> answers{
        {"Content-Encoding: gzip\r\n\r\n" + slow, ""},
        // Some 20 MB as sent would unpack to nothing, layer by layer.
        {"Content-Encoding: gzip, zstd\r\n\r\n" + packedBy({"zstd", "-c", "-q"}, slow), std::nullopt},
        {"Content-Encoding: gzip, gzip\r\n\r\n" + gzipped(slow), std::nullopt},
    };
    for (const auto& [rest, body] : answers) {
        const StandInServerThread server(answerRaw("HTTP/1.1 200 OK\r\n" + rest, Ending::Closed));
        const LoadWatch watch;
        // The limit is exactly the length of the packed content, so the first row, whose body has
        // that length as sent, still fits.
        EXPECT_EQ(bodyFrom(server.origin(), {.bytes = slow.size()}), body) << rest.left(40).toStdString();
        // The answers were packed before the watch began, so that work does not count as a stall.
        EXPECT_LT(watch.longestStall(), 250ms) << rest.left(40).toStdString();
    }
}

TEST(HttpRequest, WritesNoSecretOfItsConnectionsWhereTheEnvironmentSays)
{
    // Curl reads the variable once, at the first request of the process.
    const QTemporaryDir folder;
    const QString keyLog = folder.filePath("keys");
    // Has to be in place before the request below, and stays so until the test ends.
    const ScopedSetting setting("SSLKEYLOGFILE", keyLog);
    const StandInServer tls(answerWith("abc"), StandInServer::Security::Tls);
    // The request must succeed over TLS, or there would have been no secrets to write and the
    // empty log would prove nothing.
    EXPECT_EQ(bodyFrom(tls.origin()), "abc");
    EXPECT_TRUE(fileContent(keyLog).isEmpty());
}

TEST(HttpRequest, GivesUpOnABodyWithoutEndOnceMoreHasComeThanItMayHold)
{
    // Long before its time limit: chunk sizes and extensions come as the body does, though curl hands on neither.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray padding(64 << 10, 'a');
    // Four ways never to end: an extension of one chunk's size line, chunks of a single byte,
    // trailers after the last chunk, and a body without framing. In the second, six bytes come for
    // each byte of body, so 60,000 bytes sent carry only 10,000.
    const std::vector<std::pair<QByteArray, QByteArray>> answers{
        {chunked + "1;", padding},
        {chunked, QByteArray("1\r\na\r\n").repeated(10'000)},
        {chunked + "0\r\n", QByteArray("X: a\r\n").repeated(10'000)},
        {"HTTP/1.1 200 OK\r\n\r\n", padding},
    };
    for (const auto& [start, repeated] : answers) {
        const StandInServer endless(answerEndlessly(start, repeated));
        // Ten minutes keep the time limit out of play, so that only the amount received can end
        // the request while the test waits.
        const HttpRequest request(endless.origin(), {.time = 10min}, nullptr);
        bool hasFailed = false;
        QObject::connect(&request, &HttpRequest::failed, [&] { hasFailed = true; });
        EXPECT_TRUE(eventually([&] { return hasFailed; })) << repeated.left(20).toStdString();
    }
}

TEST(HttpRequest, StopsAtTheTimeLimitOrWhenDestroyedWhileItsNameIsLookedUp)
{
    // Declared first and so destroyed last: lookups stay held for as long as either request lives.
    const HeldLookup lookup;
    const auto address = [](const QString& name) { return QUrl("http://" + name + HeldDomain + "/"); };
    {
        const HttpRequest request(address("one"), {.time = 100ms}, nullptr);
        bool hasFailed = false;
        QObject::connect(&request, &HttpRequest::failed, [&] { hasFailed = true; });
        EXPECT_TRUE(eventually([&] { return hasFailed; }));
        // The request has failed while its lookup still waits, so it did not need the lookup's end
        // in order to stop.
        EXPECT_EQ(HeldLookup::waiting(), 1);
    }

    const LoadWatch watch;
    auto request = std::make_unique<HttpRequest>(address("two"), HttpLimits{}, nullptr);
    // Two, because the first request's lookup is still held although the request is gone. Only now
    // is it certain that the second is destroyed in the middle of its own.
    EXPECT_TRUE(eventually([] { return HeldLookup::waiting() == 2; }));
    // The lookup cannot end here, so a destructor that waited for it would show as a stall.
    request.reset();
    EXPECT_LT(watch.longestStall(), 250ms);
}

} // namespace
} // namespace lorvane
