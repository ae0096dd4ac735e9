/*
 * Answers HTTP requests from tests with canned bytes, over plain sockets or TLS, and builds the
 * bodies that such answers carry. A server accepts clients on a loopback port, and serve() waits
 * for a whole request head, logs its target and hands the socket to the handler. The handlers made
 * here write the entire response themselves, status line and headers included. Serving needs the
 * event loop of the thread that built the server, so a test that blocks its own thread uses
 * StandInServerThread.
 */
#include "support/StandInServer.h"

#include "support/HostNames.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

namespace lorvane {

namespace {

/// A new key with a self-signed certificate for the loopback address. Neither touches the disk.
QSslConfiguration newIdentity(const QString& name)
{
    // The command is split at spaces, so `name` must hold none. With the key sent to "-" and no
    // -out for the certificate, both arrive on standard output, and QSslKey and QSslCertificate
    // each pick their own PEM block from it.
    QProcess openssl;
    openssl.start("openssl",
                  QProcess::splitCommand("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                         "-keyout - -days 2 -subj /CN="
                                         + name + " -addext subjectAltName=IP:127.0.0.1,DNS:" + DualStackHost));
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0) << QString(openssl.readAllStandardError());
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration identity;
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

/// Trusted in place of the system's own certificates, in a folder that the variable for the system's store names. As
/// there, the file is named for the hash of the certificate's subject.
const QSslConfiguration& trustedIdentity()
{
    // Made once, by the first server that asks for it, so that later ones present the very
    // certificate that lies in the store.
    static const QSslConfiguration identity = [] {
        QSslConfiguration made = newIdentity("trusted");
        const QByteArray pem = made.localCertificate().toPem();
        QProcess openssl;
        openssl.start("openssl", {"x509", "-noout", "-subject_hash"});
        openssl.write(pem);
        openssl.closeWriteChannel();
        EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
        // Static, since QTemporaryDir deletes its folder when destroyed, and the variable names
        // that folder until the process ends.
        static const QTemporaryDir store;
        // The hash comes with a line break, which is trimmed: "1a2b3c4d\n" gives the file
        // "1a2b3c4d.0", where 0 counts certificates of equal hash.
        putFile(store.filePath(openssl.readAllStandardOutput().trimmed() + ".0"), pem);
        qputenv("SSL_CERT_DIR", QFile::encodeName(store.path()));
        return made;
    }();
    return identity;
}

std::unique_ptr<QTcpServer> newServer(StandInServer::Security security)
{
    if (security == StandInServer::Security::Plain)
        return std::make_unique<QTcpServer>();

    auto server = std::make_unique<QSslServer>();
    // The stranger's certificate is new for each server and never enters the store, so clients
    // that verify refuse it.
    server->setSslConfiguration(security == StandInServer::Security::Tls ? trustedIdentity() : newIdentity("stranger"));
    server->setHandshakeTimeout(60'000);
    return server;
}

} // namespace

// Listening without a port number lets the system pick a free one, so servers can run side by
// side; port() tells which. The lambdas hold `this`, but their connections end with the server and
// its sockets.
StandInServer::StandInServer(Handler answer, Security security)
    : handler(std::move(answer)), _security(security), _server(newServer(security))
{
    EXPECT_TRUE(_server->listen(QHostAddress::LocalHost));
    // Comes when a connection is in the queue, over TLS only after the handshake, so there is a
    // client to take.
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, _server.get(), [this] {
        QTcpSocket* client = _server->nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { serve(client); });
        // The request may have arrived before readyRead was connected, and no signal would come
        // for it again. If nothing is there yet, this call does nothing.
        serve(client);
    });
}

quint16 StandInServer::port() const
{
    return _server->serverPort();
}

QString StandInServer::host() const
{
    return "127.0.0.1:" + QString::number(port());
}

QString StandInServer::origin() const
{
    return (_security == Security::Plain ? "http://" : "https://") + host();
}

void StandInServer::serve(QTcpSocket* client)
{
    // Peeking leaves a partial head in the buffer until the rest arrives. The blank line must be
    // the last thing received, which suits requests without a body.
    if (!client->peek(client->bytesAvailable()).endsWith("\r\n\r\n"))
        return;

    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1". Reading everything empties the buffer for a next
    // request on the same connection.
    const QString target = client->readAll().split(' ').value(1);
    requests << target;
    if (handler)
        handler(target, *client);
}

// The server must be created on the thread that serves, because its sockets belong to the thread
// they are made in. The blocking call waits for that, so capturing `answer` by reference is sound
// and `_origin` is set before anyone can read it. The handler then runs on that thread, not on the
// test's.
StandInServerThread::StandInServerThread(StandInServer::Handler answer)
{
    _context.moveToThread(&_thread);
    _thread.start();
    QMetaObject::invokeMethod(
        &_context,
        [&] {
            _server = std::make_unique<StandInServer>(std::move(answer));
            _origin = _server->origin();
        },
        Qt::BlockingQueuedConnection);
}

StandInServerThread::~StandInServerThread()
{
    // The server is destroyed on its own thread while that thread's loop still runs. Only then may
    // the loop stop, and the wait keeps the QThread from being destroyed while running.
    QMetaObject::invokeMethod(
        &_context, [this] { _server.reset(); }, Qt::BlockingQueuedConnection);
    _thread.quit();
    _thread.wait();
}

StandInServer::Handler answerWith(const QByteArray& body, int status, const QByteArray& headers)
{
    const QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers
                              + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return [answer](const QString& /*target*/, QTcpSocket& client) {
        client.write(answer);
        // Closes only after the bytes written above have been sent.
        client.disconnectFromHost();
    };
}

StandInServer::Handler answerEndlessly(const QByteArray& start, const QByteArray& repeated)
{
    return [start, repeated](const QString& /*target*/, QTcpSocket& client) {
        // A few ahead of the client, so that nothing piles up here. Over TLS the bytes wait in the encrypted buffer.
        auto* tls = qobject_cast<QSslSocket*>(&client);
        // With `repeated` of 1 MiB the bound is 4 MiB and 64 KiB, so an empty buffer is filled
        // with five copies. `repeated` must not be empty, or the loop could not reach its bound.
        const auto topUp = [&client, tls, repeated] {
            while (client.bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0) < 4 * repeated.size() + (64 << 10))
                client.write(repeated);
        };
        QObject::connect(&client, &QTcpSocket::bytesWritten, &client, topUp);
        // Over TLS, bytesWritten tells of bytes encrypted, not of bytes sent, so the encrypted
        // buffer's own signal is needed to go on as it drains.
        if (tls)
            QObject::connect(tls, &QSslSocket::encryptedBytesWritten, &client, topUp);
        client.write(start);
        topUp();
    };
}

QByteArray packedBy(const QStringList& command, const QByteArray& content)
{
    QProcess packer;
    packer.start(command.first(), command.sliced(1));
    packer.write(content);
    // Without the end of its input, a packer such as gzip would wait for more and never finish.
    packer.closeWriteChannel();
    EXPECT_TRUE(packer.waitForFinished() && packer.exitCode() == 0) << command.join(' ');
    return packer.readAllStandardOutput();
}

QByteArray gzipped(const QByteArray& content)
{
    // -n leaves out name and time, so the same content packs to the same bytes.
    return packedBy({"gzip", "-c", "-n"}, content);
}

QByteArray gzippedNothing(qsizetype size)
{
    const QByteArray header = QByteArray::fromHex("1f8b0800000000000003");
    const QByteArray fourBlocks = QByteArray::fromHex("04c081000000000090ff6b100007020000000040feaf41001c08000000"
                                                      "0000f9bf060170200000000000e4ff1a");
    const QByteArray lastBlock = QByteArray::fromHex("05c081000000000090ff6b00");
    // The checksum and the length of nothing.
    const QByteArray trailer(8, '\0');
    // The division rounds down, and header, last block and trailer come on top, so the length only
    // comes near `size`.
    return header + fourBlocks.repeated(size / fourBlocks.size()) + lastBlock + trailer;
}

// The sizes are hexadecimal: 20 bytes in chunks of 16 are announced as "10" and "4". Empty content
// gives just the closing "0" chunk. `size` must be above zero, or the loop would not advance.
QByteArray chunked(const QByteArray& content, qsizetype size)
{
    QByteArray framed;
    for (qsizetype at = 0; at < content.size(); at += size) {
        const QByteArray chunk = content.mid(at, size);
        framed += QByteArray::number(chunk.size(), 16) + ";note=1\r\n" + chunk + "\r\n";
    }
    return framed + "0\r\nX-Trailer: 1\r\n\r\n";
}

// The texts go into the XML as they are, so an ampersand in an address must come already escaped.
// The viewport's zeros are a second lat and lng, which a reader must not take for the location.
QByteArray geocoderAnswer(const std::vector<GeocodedPlace>& places, const QByteArray& status)
{
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<GeocodeResponse>\n <status>" + status + "</status>\n";
    for (const auto& [address, lat, lng] : places) {
        xml += " <result><type>street_address</type><formatted_address>" + address + "</formatted_address>\n"
               + "  <address_component><long_name>1</long_name><type>street_number</type></address_component>\n"
               + "  <geometry><location><lat>" + lat + "</lat><lng>" + lng + "</lng></location>\n"
               + "   <viewport><southwest><lat>0</lat><lng>0</lng></southwest></viewport></geometry>\n"
               + "  <place_id>x</place_id></result>\n";
    }
    return xml + "</GeocodeResponse>\n";
}

} // namespace lorvane
