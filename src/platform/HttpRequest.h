#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkReply;

namespace lorvane {

struct HttpLimits
{
    std::chrono::milliseconds time{10'000}; ///< For the whole exchange, however steadily the answer trickles in.
    qsizetype bytes = 1 << 20;              ///< Of the body, once unpacked.
};

/// One HTTP GET, under way from the moment it is made until it is destroyed. It ends later with exactly one of
/// finished() and failed(), and their receivers may destroy it.
///
/// A certificate error always fails it, and so does a redirection to another site. It gives no reason for a failure:
/// the toolkit's reasons quote the address, which may hold a key.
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
    bool hasSuccessStatus() const;
    void readBody();
    void end(bool succeeded);
    void hangUp();

    HttpLimits _limits;
    QNetworkReply* _reply = nullptr;
    QByteArray _body;
    bool _ended = false;
};

} // namespace lorvane
