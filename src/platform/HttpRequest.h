#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace lorvane {

struct HttpLimits
{
    std::chrono::milliseconds time{10'000}; ///< For the whole exchange, name lookup included.
    qsizetype bytes = 1 << 20;              ///< Of the body, both as sent and once unpacked.
    qsizetype headBytes = 64 << 10;         ///< Of the status lines and headers of each answer, interim ones included.
};

/// One HTTP/1.1 GET, under way from the moment it is made until it is destroyed. It ends later with exactly one of
/// finished() and failed(), and their receivers may destroy it. It runs on this thread's event loop and never holds it
/// up, so that ending it early stops it at once, a name lookup under way included.
///
/// It asks for a body packed with gzip or deflate, and takes no answer whose head names more than one coding or any
/// other, so that unpacking runs here, in turns short enough to leave the screen its pace.
///
/// It tries every address of the host, and the other address family 200 ms after the first, as browsers do. A
/// certificate that the system does not trust, or that names another host, always fails it, and so does a redirection
/// to another site. It writes no secret of a connection anywhere. It gives no reason for a failure: the reasons quote
/// the address, which may hold a key.
class HttpRequest final : public QObject
{
    Q_OBJECT

public:
    /// An address that is not a valid http or https one fails without any traffic.
    HttpRequest(const QUrl& address, HttpLimits limits, QObject* parent);
    ~HttpRequest() override;

signals:
    /// The server has answered with a success status. The body may still be on its way.
    void accepted();
    void finished(const QByteArray& body);
    void failed();

private:
    class Exchange;

    /// Reports later, with the body or without one for a failure.
    void end(std::optional<QByteArray> body);

    std::unique_ptr<Exchange> _exchange;
};

} // namespace lorvane
