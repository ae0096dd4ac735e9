#include "platform/HttpRequest.h"

#include "platform/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace lorvane {

HttpRequest::HttpRequest(const QUrl& address, HttpLimits limits, QObject* parent) : QObject(parent), _limits(limits)
{
    if (!isWebAddress(address)) {
        end(false);
        return;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    _reply = (new QNetworkAccessManager(this))->get(request);
    _reply->setReadBufferSize(limits.bytes + 1);

    connect(_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (hasSuccessStatus())
            QMetaObject::invokeMethod(this, &HttpRequest::accepted, Qt::QueuedConnection);
    });
    connect(_reply, &QNetworkReply::readyRead, this, &HttpRequest::readBody);
    connect(_reply, &QNetworkReply::finished, this, [this] {
        readBody();
        end(_reply->error() == QNetworkReply::NoError && hasSuccessStatus());
    });
    QTimer::singleShot(limits.time, Qt::PreciseTimer, this, [this] { end(false); });
}

HttpRequest::~HttpRequest()
{
    hangUp();
}

bool HttpRequest::hasSuccessStatus() const
{
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
}

void HttpRequest::readBody()
{
    _body += _reply->read(_limits.bytes + 1 - _body.size());
    if (_body.size() > _limits.bytes)
        end(false);
}

void HttpRequest::end(bool succeeded)
{
    if (std::exchange(_ended, true))
        return;

    // Queued, because a reply must not be aborted or destroyed from within its own signals.
    const auto report = [this, succeeded] {
        hangUp();
        if (succeeded)
            emit finished(std::exchange(_body, {}));
        else
            emit failed();
    };
    if (_reply)
        _reply->disconnect(this);
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void HttpRequest::hangUp()
{
    if (!_reply)
        return;
    _reply->disconnect(this);
    _reply->abort();
}

} // namespace lorvane
