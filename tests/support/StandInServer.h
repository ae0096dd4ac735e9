#pragma once

#include "support/Testing.h"

#include <QStringList>
#include <QTcpServer>
#include <QThread>

#include <functional>

namespace lorvane {

/// A web server on the loopback interface that runs on the test's own event loop.
class StandInServer
{
public:
    enum class Security {
        Plain,
        Tls,          ///< With a certificate that this process trusts.
        UntrustedTls, ///< With one that it does not.
    };
    /// Answers a request for `target` (path and query). If it writes nothing, the client is left waiting.
    using Handler = std::function<void(const QString& target, QTcpSocket& client)>;

    explicit StandInServer(Handler answer = {}, Security security = Security::Plain);

    quint16 port() const;
    /// As in "127.0.0.1:40123".
    QString host() const;
    /// As in "http://127.0.0.1:40123".
    QString origin() const;

    Handler handler;
    QStringList requests; ///< The targets asked for so far.

private:
    void serve(QTcpSocket* client);

    Security _security;
    std::unique_ptr<QTcpServer> _server;
};

/// A stand-in server on a thread of its own, which goes on serving while the test's thread is held up.
class StandInServerThread
{
public:
    explicit StandInServerThread(StandInServer::Handler answer);
    ~StandInServerThread();
    Q_DISABLE_COPY_MOVE(StandInServerThread)

    QString origin() const { return _origin; }

private:
    QThread _thread;
    QObject _context;
    std::unique_ptr<StandInServer> _server;
    QString _origin;
};

/// Answers any request alike, and closes the connection. Each line of `headers` ends with "\r\n".
StandInServer::Handler answerWith(const QByteArray& body, int status = 200, const QByteArray& headers = {});

/// Answers any request with `start`, and then with `repeated` again and again, as fast as the client takes it, for as
/// long as it listens.
StandInServer::Handler answerEndlessly(const QByteArray& start, const QByteArray& repeated);

/// As the command packs what it reads, such as {"brotli", "-c"}.
QByteArray packedBy(const QStringList& command, const QByteArray& content);
/// As `gzip` packs it, in one member.
QByteArray gzipped(const QByteArray& content);
/// A gzip member of some `size` bytes that holds nothing, and that takes longer to unpack than any other of its size:
/// its deflate blocks each bring Huffman codes of their own, and hold only their end.
QByteArray gzippedNothing(qsizetype size);
/// In chunks of `size` bytes, each with an extension, and a trailer after the last.
QByteArray chunked(const QByteArray& content, qsizetype size);

/// A stand-in for the geocoding service, which the settings name for as long as it lives.
class StandInGeocoder : public StandInServer
{
public:
    static constexpr auto Key = "not_a_real_key_0123456789_ABCDEFGHIJKLM";

    explicit StandInGeocoder(Handler answer = {}, Security security = Security::Tls)
        : StandInServer(std::move(answer), security)
    {}

private:
    ScopedSetting _host{"LORVANE_GEOCODER_HOST", host()};
    ScopedSetting _key{"LORVANE_GEOCODER_KEY", Key};
};

struct GeocodedPlace
{
    QByteArray address;
    QByteArray lat;
    QByteArray lng;
};

/// An answer in the service's full form.
QByteArray geocoderAnswer(const std::vector<GeocodedPlace>& places, const QByteArray& status = "OK");

} // namespace lorvane
