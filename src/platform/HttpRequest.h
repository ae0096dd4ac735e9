#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>

class QTcpSocket;

namespace lorvane {

struct HttpLimits
{
    std::chrono::milliseconds time{10'000}; ///< For the whole exchange, however steadily the answer trickles in.
    qsizetype bytes = 1 << 20;              ///< Of the body, both as sent and once unpacked.
    qsizetype headBytes = 64 << 10;         ///< Of the status lines and headers of each answer, interim ones included.
};

/// One HTTP GET, under way from the moment it is made until it is destroyed. It ends later with exactly one of
/// finished() and failed(), and their receivers may destroy it. It talks to the server on this thread, so that ending
/// it early never waits for anything.
///
/// A certificate error always fails it, and so does a redirection to another site. It gives no reason for a failure:
/// the reasons that the sockets give quote the address, which may hold a key.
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
    struct Answer;

    void ask(const QUrl& address);
    void readAnswer();
    bool takeHead();
    void readToTheEnd();
    void end(bool succeeded);
    void hangUp();

    HttpLimits _limits;
    QUrl _address;
    int _redirections = 0;
    QTcpSocket* _socket = nullptr;
    std::unique_ptr<Answer> _answer;
    bool _ended = false;
};

} // namespace lorvane
