#include "platform/HttpRequest.h"

#include "platform/WebAddress.h"
#include "platform/Zlib.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace lorvane {

namespace {

/// A few are usual on the way to a service; a loop of them ends here, long before the time limit.
constexpr int MaximumRedirections = 10;

/// A packed body is unpacked on this thread, between the other events, for no longer than this at a time.
constexpr std::chrono::milliseconds UnpackingTurn{4};
/// In bytes as sent. Even the slowest to unpack, a run of blocks that each hold nothing, takes under a millisecond.
constexpr qsizetype UnpackingPiece = 16 << 10;

/// 206 answers a request for part of a resource, which is never made.
bool isSuccess(long status)
{
    return status >= 200 && status <= 205;
}

bool isRedirection(long status)
{
    constexpr std::array Redirections{301L, 302L, 303L, 307L, 308L};
    return std::ranges::find(Redirections, status) != Redirections.end();
}

/// 100 Continue and its like come before the answer itself. 101 answers a change of protocol, which is never asked for.
bool isInterim(long status)
{
    return status / 100 == 1 && status != 101;
}

/// The items of the comma-separated lists in every header of this name, trimmed.
QList<QByteArray> listIn(CURL* easy, const char* name)
{
    QList<QByteArray> items;
    curl_header* header = nullptr;
    for (size_t index = 0; curl_easy_header(easy, name, index, CURLH_HEADER, -1, &header) == CURLHE_OK; ++index) {
        for (const QByteArray& item : QByteArray(header->value).split(','))
            items << item.trimmed();
    }
    return items;
}

/// Whether the Content-Length headers of the answer, if any, give one length in digits, though perhaps more than once.
/// Of two different ones curl would take the last.
bool hasOneLength(CURL* easy)
{
    const QList<QByteArray> lengths = listIn(easy, "Content-Length");
    return std::ranges::all_of(lengths, [&](const QByteArray& length) {
        return length == lengths.first() && !length.isEmpty()
               && std::ranges::all_of(length, [](char digit) { return digit >= '0' && digit <= '9'; });
    });
}

constexpr auto OfferedCodings = "gzip, deflate";

/// As the standard asks, empty items of the list are passed over.
QList<QByteArray> codingsIn(CURL* easy, const char* name)
{
    QList<QByteArray> codings = listIn(easy, name);
    codings.removeAll({});
    return codings;
}

/// How the body of an answer is packed. Refused unless it holds to what was asked for: no more than one of the offered
/// content codings, and no transfer coding but chunked, which curl takes apart.
enum class Packing { Refused, Plain, Gzip, Zlib };

Packing packingOf(CURL* easy)
{
    const QList<QByteArray> transfer = codingsIn(easy, "Transfer-Encoding");
    const QList<QByteArray> content = codingsIn(easy, "Content-Encoding");
    const auto is = [](const QByteArray& coding, const char* name) {
        return coding.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (transfer.size() > 1 || (transfer.size() == 1 && !is(transfer.first(), "chunked")) || content.size() > 1)
        return Packing::Refused;
    if (content.isEmpty())
        return Packing::Plain;
    // Deflate is the zlib format, as the standard has it.
    return is(content.first(), "gzip")      ? Packing::Gzip
           : is(content.first(), "deflate") ? Packing::Zlib
                                            : Packing::Refused;
}

/// Whether the end of the body is marked, by a length that curl could read or by the last chunk, rather than by the
/// end of the connection.
bool isFramed(CURL* easy)
{
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length >= 0 || !codingsIn(easy, "Transfer-Encoding").isEmpty();
}

/// Where OpenSSL keeps the exchange that a connection belongs to.
int exchangeIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

bool curlIsReady()
{
    // The connections are set up as OpenSSL's: a libcurl that has other TLS libraries too takes that one, whatever
    // CURL_SSL_BACKEND says.
    static const bool ready = curl_global_sslset(CURLSSLBACKEND_OPENSSL, nullptr, nullptr) == CURLSSLSET_OK
                              && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

} // namespace

/// The transfers of one request, the first and each redirection after it, as curl's multi interface runs them on this
/// thread's event loop: it names the sockets to watch and the next time to look in, and is called back for each.
class HttpRequest::Exchange
{
public:
    Exchange(HttpRequest& owner, HttpLimits limits);
    ~Exchange() { stop(); }
    Q_DISABLE_COPY_MOVE(Exchange)

    /// False if it cannot be asked for at all.
    bool ask(const QUrl& address);
    /// Closes every connection and forgets the transfer. It reports nothing.
    void stop();

private:
    struct Watch
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    static int watchSocket(CURL* easy, curl_socket_t socket, int events, void* self, void* socketData);
    static int setTimer(CURLM* multi, long milliseconds, void* self);
    static size_t takeHeadLine(char* line, size_t one, size_t size, void* self);
    static size_t takeBody(char* bytes, size_t one, size_t size, void* self);
    static int checkArrival(void* self, curl_off_t expected, curl_off_t received, curl_off_t toSend, curl_off_t sent);
    static int countArrival(CURL* easy, curl_infotype type, char* bytes, size_t size, void* self);
    static CURLcode setUpTls(CURL* easy, void* context, void* self);
    static void noteAlert(const SSL* tls, int where, int alert);

    void watch(curl_socket_t socket, QSocketNotifier*& notifier, QSocketNotifier::Type type, bool wanted);
    /// True if the answer goes on: an interim answer or a success.
    bool headEnded();
    void act(curl_socket_t socket, int events);
    /// After curl has acted: ends the request, or follows a redirection, once the transfer is over.
    void settle();
    void unpackSome();
    /// Once the transfer is over and all of its body unpacked.
    void conclude();

    HttpRequest& _owner;
    HttpLimits _limits;
    QDeadlineTimer _deadline;
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    QTimer _timer;
    QTimer _unpacking;
    std::map<curl_socket_t, Watch> _watches;

    QUrl _address;
    int _redirections = 0;
    QUrl _redirection;         ///< To follow once the transfer under way has been given up.
    qsizetype _headBytes = 0;  ///< Of the heads of the transfer under way.
    qsizetype _bodyBytes = 0;  ///< Of the body of the transfer under way as it was sent, chunk sizes included.
    qsizetype _takenBytes = 0; ///< Of the body as curl hands it on, without the chunk sizes and before unpacking.
    bool _isAccepted = false;
    bool _endsWithTlsClose = false; ///< The body has no stated length, and so it ends when the TLS connection does.
    bool _hasTlsClose = false;      ///< The server has sent the message that closes a TLS connection.
    bool _isTransferOver = false;
    std::optional<Zlib::Unpacker> _unpacker; ///< For a packed body.
    QByteArray _packed;                      ///< What has come of a packed body and is not yet unpacked.
    QByteArray _body;
};

HttpRequest::Exchange::Exchange(HttpRequest& owner, HttpLimits limits)
    : _owner(owner), _limits(limits), _deadline(limits.time, Qt::PreciseTimer)
{
    _timer.setSingleShot(true);
    _timer.callOnTimeout([this] { act(CURL_SOCKET_TIMEOUT, 0); });
    _unpacking.setSingleShot(true);
    _unpacking.setInterval(0);
    _unpacking.callOnTimeout([this] { unpackSome(); });
    if (!curlIsReady())
        return;
    _multi = curl_multi_init();
    _easy = curl_easy_init();
    if (!_multi || !_easy) {
        stop();
        return;
    }

    curl_multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, &watchSocket);
    curl_multi_setopt(_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, &setTimer);
    curl_multi_setopt(_multi, CURLMOPT_TIMERDATA, this);

    // No error buffer, since it quotes the address, which may hold a key. So does the verbose output, which goes only
    // to countArrival, and no further.
    const std::array settings{
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(_easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1)),
        curl_easy_setopt(_easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2)),
        curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr),
        curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr),
        // A store of certificates that curl kept for the next connection would be given the system's again.
        curl_easy_setopt(_easy, CURLOPT_CA_CACHE_TIMEOUT, 0L),
        curl_easy_setopt(_easy, CURLOPT_SSL_CTX_FUNCTION, &setUpTls),
        curl_easy_setopt(_easy, CURLOPT_SSL_CTX_DATA, this),
        // Always straight to the host: the proxies that the environment names are not used.
        curl_easy_setopt(_easy, CURLOPT_PROXY, ""),
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, OfferedCodings),
        // Curl only asks for them: left to itself it would unpack every coding that it knows, whatever was asked for,
        // layer upon layer and within one call, which no time limit reaches.
        curl_easy_setopt(_easy, CURLOPT_HTTP_CONTENT_DECODING, 0L),
        // A lookup still under way when the request ends is left to finish on its own thread, unwaited for.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L),
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &takeHeadLine),
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this),
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &takeBody),
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this),
        curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &checkArrival),
        curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this),
        curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L),
        curl_easy_setopt(_easy, CURLOPT_DEBUGFUNCTION, &countArrival),
        curl_easy_setopt(_easy, CURLOPT_DEBUGDATA, this),
        curl_easy_setopt(_easy, CURLOPT_VERBOSE, 1L),
    };
    if (!std::ranges::all_of(settings, [](CURLcode result) { return result == CURLE_OK; }))
        stop();
}

bool HttpRequest::Exchange::ask(const QUrl& address)
{
    const qint64 timeLeft = _deadline.remainingTime();
    if (!_easy || timeLeft <= 0)
        return false;

    _address = address;
    _headBytes = 0;
    _bodyBytes = 0;
    _takenBytes = 0;
    _hasTlsClose = false;
    // Credentials in the address are never sent.
    const QByteArray target = address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toEncoded();
    return curl_easy_setopt(_easy, CURLOPT_URL, target.constData()) == CURLE_OK
           && curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, long(timeLeft)) == CURLE_OK
           && curl_multi_add_handle(_multi, _easy) == CURLM_OK;
}

void HttpRequest::Exchange::stop()
{
    if (_multi && _easy)
        curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(std::exchange(_easy, nullptr));
    curl_multi_cleanup(std::exchange(_multi, nullptr));
    _timer.stop();
    _unpacking.stop();
    for (auto& [socket, watched] : std::exchange(_watches, {})) {
        watch(socket, watched.read, QSocketNotifier::Read, false);
        watch(socket, watched.write, QSocketNotifier::Write, false);
    }
}

int HttpRequest::Exchange::watchSocket(CURL* /*easy*/, curl_socket_t socket, int events, void* self,
                                       void* /*socketData*/)
{
    auto& exchange = *static_cast<Exchange*>(self);
    Watch& watched = exchange._watches[socket];
    const bool isGone = events == CURL_POLL_REMOVE;
    exchange.watch(socket, watched.read, QSocketNotifier::Read, !isGone && (events & CURL_POLL_IN));
    exchange.watch(socket, watched.write, QSocketNotifier::Write, !isGone && (events & CURL_POLL_OUT));
    if (isGone)
        exchange._watches.erase(socket);
    return 0;
}

/// A notifier that is no longer wanted is let go later, as it may be the one whose signal is being handled.
void HttpRequest::Exchange::watch(curl_socket_t socket, QSocketNotifier*& notifier, QSocketNotifier::Type type,
                                  bool wanted)
{
    if (wanted && !notifier) {
        notifier = new QSocketNotifier(socket, type, &_owner);
        const int events = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
        QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                         [this, socket, events] { act(socket, events); });
    }
    if (wanted || !notifier)
        return;
    notifier->setEnabled(false);
    std::exchange(notifier, nullptr)->deleteLater();
}

int HttpRequest::Exchange::setTimer(CURLM* /*multi*/, long milliseconds, void* self)
{
    auto& timer = static_cast<Exchange*>(self)->_timer;
    if (milliseconds < 0)
        timer.stop();
    else
        timer.start(std::chrono::milliseconds(milliseconds));
    return 0;
}

size_t HttpRequest::Exchange::takeHeadLine(char* line, size_t /*one*/, size_t size, void* self)
{
    auto& exchange = *static_cast<Exchange*>(self);
    exchange._headBytes += qsizetype(size);
    if (exchange._headBytes > exchange._limits.headBytes)
        return CURL_WRITEFUNC_ERROR;
    const QByteArrayView text(line, qsizetype(size));
    const bool isBlank = text == "\r\n" || text == "\n";
    return !isBlank || exchange.headEnded() ? size : CURL_WRITEFUNC_ERROR;
}

bool HttpRequest::Exchange::headEnded()
{
    long status = 0;
    long version = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_easy, CURLINFO_HTTP_VERSION, &version);
    // Curl reads an "HTTP/2" status line as such even on a connection where HTTP/1.1 was asked for.
    if (version != CURL_HTTP_VERSION_1_0 && version != CURL_HTTP_VERSION_1_1)
        return false;
    if (isInterim(status))
        return true;
    if (isSuccess(status) && hasOneLength(_easy)) {
        const Packing packing = packingOf(_easy);
        if (packing == Packing::Refused)
            return false;
        if (packing != Packing::Plain)
            _unpacker.emplace(packing == Packing::Gzip ? Zlib::Format::Gzip : Zlib::Format::Zlib, _limits.bytes);
        _isAccepted = true;
        _endsWithTlsClose = _address.scheme() == "https" && status != 204 && !isFramed(_easy);
        QMetaObject::invokeMethod(&_owner, &HttpRequest::accepted, Qt::QueuedConnection);
        return true;
    }
    curl_header* location = nullptr;
    if (isRedirection(status) && curl_easy_header(_easy, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK
        && location->amount == 1) {
        const QUrl next = _address.resolved(QUrl::fromEncoded(location->value));
        if (++_redirections <= MaximumRedirections && isSameOrigin(next, _address))
            _redirection = next;
    }
    // The body of any other answer is of no use.
    return false;
}

/// A packed body is only kept here, since unpacking it could take longer than the screen may wait.
size_t HttpRequest::Exchange::takeBody(char* bytes, size_t /*one*/, size_t size, void* self)
{
    auto& exchange = *static_cast<Exchange*>(self);
    exchange._takenBytes += qsizetype(size);
    if (exchange._takenBytes > exchange._limits.bytes)
        return CURL_WRITEFUNC_ERROR;
    if (!exchange._unpacker) {
        exchange._body.append(bytes, qsizetype(size));
        return size;
    }
    exchange._packed.append(bytes, qsizetype(size));
    exchange._unpacking.start();
    return size;
}

/// Curl counts the body as it comes, before unpacking it, but without the sizes and extensions of its chunks.
int HttpRequest::Exchange::checkArrival(void* self, curl_off_t /*expected*/, curl_off_t received, curl_off_t /*toSend*/,
                                        curl_off_t /*sent*/)
{
    const auto& exchange = *static_cast<Exchange*>(self);
    return std::max(qsizetype(received), exchange._bodyBytes) > exchange._limits.bytes ? 1 : 0;
}

/// Curl shows the body as it was sent, chunk sizes and extensions included, only in its verbose output. Nothing else of
/// that output is kept.
int HttpRequest::Exchange::countArrival(CURL* /*easy*/, curl_infotype type, char* /*bytes*/, size_t size, void* self)
{
    if (type == CURLINFO_DATA_IN)
        static_cast<Exchange*>(self)->_bodyBytes += qsizetype(size);
    return 0;
}

/// Trusts the system's store of certificates in the folder where OpenSSL finds them by name, or in the one that
/// SSL_CERT_DIR names. It reads only the issuer's certificate: reading the whole store from one file would hold up
/// this thread for 60 ms at each connection.
CURLcode HttpRequest::Exchange::setUpTls(CURL* /*easy*/, void* context, void* self)
{
    auto* tls = static_cast<SSL_CTX*>(context);
    // Curl writes the secrets of every connection to the file that SSLKEYLOGFILE names, and they would unlock the key
    // in traffic that anyone has recorded.
    SSL_CTX_set_keylog_callback(tls, nullptr);
    SSL_CTX_set_ex_data(tls, exchangeIndex(), self);
    SSL_CTX_set_info_callback(tls, &noteAlert);
    return SSL_CTX_set_default_verify_dir(tls) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

/// Curl takes the end of a TLS connection for the end of a body of no stated length even without the message that
/// closes it, though then the body may have been cut short.
void HttpRequest::Exchange::noteAlert(const SSL* tls, int where, int alert)
{
    if ((where & SSL_CB_READ_ALERT) == SSL_CB_READ_ALERT && (alert & 0xff) == SSL_AD_CLOSE_NOTIFY)
        static_cast<Exchange*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(tls), exchangeIndex()))->_hasTlsClose = true;
}

void HttpRequest::Exchange::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(_multi, socket, events, &running);
    settle();
}

void HttpRequest::Exchange::settle()
{
    int waiting = 0;
    const CURLMsg* message = curl_multi_info_read(_multi, &waiting);
    if (!message || message->msg != CURLMSG_DONE)
        return;
    const CURLcode outcome = message->data.result;
    curl_multi_remove_handle(_multi, _easy);

    if (outcome == CURLE_OK && _isAccepted && (_hasTlsClose || !_endsWithTlsClose)) {
        _isTransferOver = true;
        if (_packed.isEmpty())
            conclude();
    } else if (_redirection.isEmpty() || !ask(std::exchange(_redirection, {}))) {
        _owner.end(std::nullopt);
    }
}

void HttpRequest::Exchange::unpackSome()
{
    const QDeadlineTimer turn(UnpackingTurn, Qt::PreciseTimer);
    qsizetype unpacked = 0;
    while (unpacked < _packed.size() && !turn.hasExpired()) {
        const qsizetype size = std::min(UnpackingPiece, _packed.size() - unpacked);
        // Nothing may follow the end of the stream.
        if (_deadline.hasExpired() || _unpacker->add(QByteArrayView(_packed).sliced(unpacked, size), _body) != size) {
            _owner.end(std::nullopt);
            return;
        }
        unpacked += size;
    }
    _packed.remove(0, unpacked);
    if (!_packed.isEmpty())
        _unpacking.start();
    else if (_isTransferOver)
        conclude();
}

/// An empty body is taken as it is, even if it is said to be packed.
void HttpRequest::Exchange::conclude()
{
    const bool isWhole = !_unpacker || _takenBytes == 0 || _unpacker->isComplete();
    _owner.end(isWhole ? std::optional(std::exchange(_body, {})) : std::nullopt);
}

HttpRequest::HttpRequest(const QUrl& address, HttpLimits limits, QObject* parent)
    : QObject(parent), _exchange(std::make_unique<Exchange>(*this, limits))
{
    if (!isWebAddress(address) || !_exchange->ask(address))
        end(std::nullopt);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::end(std::optional<QByteArray> body)
{
    _exchange->stop();
    const auto report = [this, body = std::move(body)] {
        if (body)
            emit finished(*body);
        else
            emit failed();
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

} // namespace lorvane
