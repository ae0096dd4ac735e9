#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <future>
#include <thread>

namespace lorvane {

void putFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    ASSERT_EQ(file.write(content), content.size()) << path;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool eventually(const std::function<bool()>& condition)
{
    // Not QTest::qWaitFor, which sleeps after each pass over the events. Each call of a web page takes the browser
    // engine several passes, so a burst of them would crawl there, though not in the application.
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool finishesSoon(std::function<void()> work)
{
    auto finished = std::make_shared<std::promise<void>>();
    auto isFinished = finished->get_future();
    std::thread([work = std::move(work), finished] {
        work();
        finished->set_value();
    }).detach();
    return isFinished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

} // namespace lorvane
