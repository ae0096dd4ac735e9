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

StandInServer::Handler answerRaw(const QByteArray& answer, Ending ending)
{
    return [answer, ending](const QString& /*target*/, QTcpSocket& client) {
        client.write(answer);
        if (auto* tls = qobject_cast<QSslSocket*>(&client)) {
            while (tls->encryptedBytesToWrite() + tls->bytesToWrite() > 0 && tls->waitForBytesWritten(10'000)) {
            }
        }
        client.flush();
        const int socket = int(client.socketDescriptor());
        switch (ending) {
        case Ending::LeftOpen: break;
        case Ending::Closed: client.disconnectFromHost(); break;
        case Ending::Reset: {
            const linger now{.l_onoff = 1, .l_linger = 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
            client.abort();
            break;
        }
        case Ending::Dropped:
            shutdown(socket, SHUT_RDWR);
            client.abort();
            break;
        }
    };
}

/// The body that the request ends with, or none if it fails.
std::optional<QByteArray> bodyFrom(const QString& address)
{
    const HttpRequest request(address, {}, nullptr);
    std::optional<std::optional<QByteArray>> outcome;
    QObject::connect(&request, &HttpRequest::finished, [&](const QByteArray& body) { outcome = body; });
    QObject::connect(&request, &HttpRequest::failed, [&] { outcome = std::optional<QByteArray>(); });
    EXPECT_TRUE(eventually([&] { return outcome.has_value(); }));
    return outcome.value_or(std::nullopt);
}

TEST(HttpRequest, TakesTheBodyThatTheFramingGivesAndNoOther)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray zlib = qCompress(QByteArray("abc")).mid(4);
    struct Case
    {
        QByteArray answer;
        Ending ending;
        std::optional<QByteArray> body;
    };
    const std::vector<Case> cases{
        {"HTTP/1.1 204 No Content\r\n\r\n", Ending::LeftOpen, ""},
        {"HTTP/1.1 204 No Content\r\n\r\nnot a body", Ending::Closed, ""},
        {ok + "Content-Encoding: deflate\r\n\r\n" + zlib, Ending::Closed, "abc"},
        {ok + "Content-Encoding: deflate\r\n\r\n" + zlib.mid(2).chopped(4), Ending::Closed, "abc"},
        {ok + "Content-Encoding: gzip\r\n\r\n" + gzipped("ab") + gzipped("cd"), Ending::Closed, std::nullopt},
        {ok + "Content-Encoding: gzip\r\n\r\n" + gzipped("ab") + "junk", Ending::Closed, std::nullopt},
        {ok + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked(gzipped("abc"), 5), Ending::LeftOpen, "abc"},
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
        server.handler = answerRaw(answer, ending);
        EXPECT_EQ(bodyFrom(server.origin()), body) << answer.toStdString();
    }

    StandInServer tls({}, StandInServer::Security::Tls);
    for (const auto& [ending, body] :
         {std::pair{Ending::Closed, std::optional<QByteArray>("abc")}, {Ending::Dropped, std::nullopt}}) {
        tls.handler = answerRaw(ok + "\r\nabc", ending);
        EXPECT_EQ(bodyFrom(tls.origin()), body) << int(ending);
    }
}

TEST(HttpRequest, GivesUpOnABodyWithoutEndOnceMoreHasComeThanItMayHold)
{
    // Long before its time limit: chunk sizes and extensions come as the body does, though curl hands on neither.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray padding(64 << 10, 'a');
    const std::vector<std::pair<QByteArray, QByteArray>> answers{
        {chunked + "1;", padding},
        {chunked, QByteArray("1\r\na\r\n").repeated(10'000)},
        {chunked + "0\r\n", QByteArray("X: a\r\n").repeated(10'000)},
        {"HTTP/1.1 200 OK\r\n\r\n", padding},
    };
    for (const auto& [start, repeated] : answers) {
        const StandInServer endless(answerEndlessly(start, repeated));
        const HttpRequest request(endless.origin(), {.time = 10min}, nullptr);
        bool hasFailed = false;
        QObject::connect(&request, &HttpRequest::failed, [&] { hasFailed = true; });
        EXPECT_TRUE(eventually([&] { return hasFailed; })) << repeated.left(20).toStdString();
    }
}

TEST(HttpRequest, StopsAtTheTimeLimitOrWhenDestroyedWhileItsNameIsLookedUp)
{
    const HeldLookup lookup;
    const auto address = [](const QString& name) { return QUrl("http://" + name + HeldDomain + "/"); };
    {
        const HttpRequest request(address("one"), {.time = 100ms}, nullptr);
        bool hasFailed = false;
        QObject::connect(&request, &HttpRequest::failed, [&] { hasFailed = true; });
        EXPECT_TRUE(eventually([&] { return hasFailed; }));
        EXPECT_EQ(HeldLookup::waiting(), 1);
    }

    const LoadWatch watch;
    auto request = std::make_unique<HttpRequest>(address("two"), HttpLimits{}, nullptr);
    EXPECT_TRUE(eventually([] { return HeldLookup::waiting() == 2; }));
    request.reset();
    EXPECT_LT(watch.longestStall(), 250ms);
}

} // namespace
} // namespace lorvane
