#include "platform/HttpRequest.h"

#include "platform/WebAddress.h"
#include "platform/Zlib.h"

#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace lorvane {

namespace {

/// Bytes taken from the socket at a time, and the most that it holds for us.
constexpr qsizetype ReadSize = 64 << 10;
/// A few are usual on the way to a service; a loop of them ends here, long before the time limit.
constexpr int MaximumRedirections = 10;
/// Of the line that gives a chunk's size: its digits and any extensions after them.
constexpr qsizetype MaximumChunkLine = 1024;

QByteArray requestFor(const QUrl& address)
{
    const QByteArray target = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // An address of a query alone, such as "http://host?a=1", asks for the root too.
    return "GET " + (target.startsWith('/') ? target : '/' + target)
           + " HTTP/1.1\r\nHost: " + address.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1()
           + "\r\nAccept-Encoding: gzip, deflate\r\nConnection: close\r\n\r\n";
}

/// What the status line and headers of an answer say, as far as a GET needs it.
struct Head
{
    int status = 0;
    std::optional<qsizetype> length;
    bool chunked = false;
    QByteArray coding;
    QByteArray location;
};

/// The size of the head at the start of `received`, up to and with its blank line, or none while it has not ended.
/// Bare line feeds end lines too, as servers that are not strict send them.
std::optional<qsizetype> headSize(const QByteArray& received)
{
    std::optional<qsizetype> size;
    for (const QByteArrayView blankLine : {"\n\r\n", "\n\n"}) {
        if (const qsizetype at = received.indexOf(blankLine); at >= 0)
            size = std::min(size.value_or(at + blankLine.size()), at + blankLine.size());
    }
    return size;
}

std::optional<Head> readHead(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    const QList<QByteArray> statusLine = lines.takeFirst().simplified().split(' ');
    bool isNumber = false;
    Head head{.status = statusLine.value(1).toInt(&isNumber)};
    if (!statusLine.first().startsWith("HTTP/1.") || !isNumber || statusLine.value(1).size() != 3)
        return std::nullopt;

    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.first(std::max<qsizetype>(colon, 0)).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        if (name == "content-length") {
            head.length = value.toLongLong(&isNumber);
            if (!isNumber || *head.length < 0)
                return std::nullopt;
        } else if (name == "transfer-encoding") {
            head.chunked = value.toLower().endsWith("chunked");
        } else if (name == "content-encoding") {
            head.coding = value.toLower();
        } else if (name == "location") {
            head.location = value;
        }
    }
    // A chunked body states its own length.
    if (head.chunked)
        head.length.reset();
    return head;
}

bool isRedirection(int status)
{
    constexpr std::array Redirections{301, 302, 303, 307, 308};
    return std::ranges::find(Redirections, status) != Redirections.end();
}

std::optional<QByteArray> unpacked(const QByteArray& body, const QByteArray& coding, qsizetype maximumSize)
{
    if (coding.isEmpty() || coding == "identity")
        return body;
    if (coding == "deflate")
        return Zlib::unpack(body, maximumSize);
    if (coding == "gzip" || coding == "x-gzip")
        return Zlib::unpack(body, maximumSize, Zlib::Wrapping::Gzip);
    return std::nullopt;
}

} // namespace

struct HttpRequest::Answer
{
    enum class Progress { Partial, Whole, Broken };

    /// Takes what has come of the body from `unread`.
    Progress takeBody(qsizetype maximumSize);

    QByteArray unread;         ///< Received, and not yet taken apart.
    qsizetype headBytes = 0;   ///< Of the heads taken so far.
    std::optional<Head> head;  ///< Once a success status has come, and with it the body.
    qsizetype chunkLeft = 0;   ///< Of the chunk under way.
    bool hasLastChunk = false; ///< The empty chunk that ends the body has come.
    QByteArray body;
};

HttpRequest::Answer::Progress HttpRequest::Answer::takeBody(qsizetype maximumSize)
{
    qsizetype at = 0;
    while (head->chunked && !hasLastChunk && at < unread.size()) {
        if (chunkLeft > 0) {
            const qsizetype taken = std::min(chunkLeft, unread.size() - at);
            body += QByteArrayView(unread).sliced(at, taken);
            at += taken;
            chunkLeft -= taken;
            continue;
        }
        const qsizetype lineEnd = unread.indexOf('\n', at);
        if (lineEnd < 0) {
            if (unread.size() - at > MaximumChunkLine)
                return Progress::Broken;
            break;
        }
        // The line break after a chunk's data comes as an empty line.
        const QByteArray line = unread.sliced(at, lineEnd - at).split(';').first().trimmed();
        at = lineEnd + 1;
        if (line.isEmpty())
            continue;
        bool isNumber = false;
        chunkLeft = line.toLongLong(&isNumber, 16);
        if (!isNumber || chunkLeft < 0)
            return Progress::Broken;
        hasLastChunk = chunkLeft == 0;
    }
    if (head->chunked)
        unread.remove(0, at);
    else
        body += std::exchange(unread, {});

    if (body.size() > maximumSize)
        return Progress::Broken;
    if (head->length && body.size() >= *head->length) {
        body.truncate(*head->length);
        return Progress::Whole;
    }
    return hasLastChunk ? Progress::Whole : Progress::Partial;
}

HttpRequest::HttpRequest(const QUrl& address, HttpLimits limits, QObject* parent) : QObject(parent), _limits(limits)
{
    if (!isWebAddress(address)) {
        end(false);
        return;
    }
    ask(address);
    QTimer::singleShot(limits.time, Qt::PreciseTimer, this, [this] { end(false); });
}

HttpRequest::~HttpRequest()
{
    hangUp();
}

void HttpRequest::ask(const QUrl& address)
{
    // Within the signal of the socket that brought a redirection, so that socket goes later.
    if (_socket) {
        _socket->disconnect(this);
        _socket->deleteLater();
    }
    _address = address;
    _answer = std::make_unique<Answer>();

    auto* tls = address.scheme() == "https" ? new QSslSocket(this) : nullptr;
    _socket = tls ? tls : new QTcpSocket(this);
    _socket->setReadBufferSize(ReadSize);
    const auto send = [this] { _socket->write(requestFor(_address)); };
    if (tls)
        connect(tls, &QSslSocket::encrypted, this, send);
    else
        connect(_socket, &QTcpSocket::connected, this, send);
    connect(_socket, &QTcpSocket::readyRead, this, &HttpRequest::readAnswer);
    connect(_socket, &QTcpSocket::disconnected, this, &HttpRequest::readToTheEnd);
    connect(_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            end(false);
    });

    const auto port = quint16(portOf(address));
    if (tls)
        tls->connectToHostEncrypted(address.host(), port);
    else
        _socket->connectToHost(address.host(), port);
}

void HttpRequest::readAnswer()
{
    while (!_ended && _socket->bytesAvailable() > 0) {
        _answer->unread += _socket->read(ReadSize);
        while (!_ended && !_answer->head && takeHead()) {
        }
        if (_ended || !_answer->head)
            continue;

        switch (_answer->takeBody(_limits.bytes)) {
        case Answer::Progress::Partial: break;
        case Answer::Progress::Broken: end(false); break;
        case Answer::Progress::Whole: end(true); break;
        }
    }
}

/// True when it has taken a head, and what follows in this connection belongs to the same answer.
bool HttpRequest::takeHead()
{
    Answer& answer = *_answer;
    const auto size = headSize(answer.unread);
    if (answer.headBytes + size.value_or(answer.unread.size()) > _limits.headBytes) {
        end(false);
        return false;
    }
    if (!size)
        return false;

    const auto head = readHead(answer.unread.first(*size));
    answer.headBytes += *size;
    answer.unread.remove(0, *size);
    // An interim answer, such as 100 Continue, comes before the real one.
    if (head && head->status / 100 == 1)
        return true;
    if (head && isRedirection(head->status) && !head->location.isEmpty()) {
        const QUrl next = _address.resolved(QUrl::fromEncoded(head->location));
        if (++_redirections <= MaximumRedirections && isSameOrigin(next, _address)) {
            ask(next);
            return false;
        }
    } else if (head && head->status / 100 == 2) {
        answer.head = head;
        QMetaObject::invokeMethod(this, &HttpRequest::accepted, Qt::QueuedConnection);
        return true;
    }
    end(false);
    return false;
}

void HttpRequest::readToTheEnd()
{
    readAnswer();
    if (_ended)
        return;
    // Only a body of no stated length ends with the connection.
    const auto& head = _answer->head;
    end(head && !head->length && !head->chunked);
}

void HttpRequest::end(bool succeeded)
{
    if (std::exchange(_ended, true))
        return;

    std::optional<QByteArray> content;
    if (succeeded)
        content = unpacked(_answer->body, _answer->head->coding, _limits.bytes);
    _answer.reset();

    // Queued, because a socket must not be aborted or destroyed from within its own signals.
    const auto report = [this, content = std::move(content)] {
        hangUp();
        if (content)
            emit finished(*content);
        else
            emit failed();
    };
    if (_socket)
        _socket->disconnect(this);
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void HttpRequest::hangUp()
{
    if (!_socket)
        return;
    _socket->disconnect(this);
    _socket->abort();
}

} // namespace lorvane
