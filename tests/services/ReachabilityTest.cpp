/*
 * Points a ReachabilityMonitor at test servers and checks that it reports exactly one code,
 * Service.available or Service.unavailable. Apart from the test of the default patience, the cases
 * go through reportsOn, which gathers codes until the monitor's request is gone. Servers and
 * monitor share the event loop of this thread, except for the endless one, which has a thread of
 * its own.
 */
#include "platform/HttpRequest.h"
#include "platform/ReachabilityMonitor.h"
#include "support/HostNames.h"
#include "support/LoadWatch.h"
#include "support/StandInServer.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

namespace lorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// All that a monitor reports before it has freed itself.
QStringList reportsOn(const QString& address, std::chrono::milliseconds patience = 30s)
{
    QStringList codes;
    ReachabilityMonitor::start(
        address, [&](const QString& code) { codes << code; }, patience);
    // No code may come from within start, not even for an address that can be refused at once,
    // such as an empty one.
    EXPECT_TRUE(codes.empty());
    // A living request is a child of the application. Waiting until none is left, and not just for
    // the first code, also catches a second report, and keeps codes alive as long as the callback
    // refers to it.
    EXPECT_TRUE(eventually([] { return !QCoreApplication::instance()->findChild<HttpRequest*>(); }));
    return codes;
}

TEST(Reachability, ServiceIsAvailableAsSoonAsItStartsToAnswer)
{
    StandInServer service(answerWith(QByteArray(2 << 20, 'x')));
    EXPECT_THAT(reportsOn(service.origin()), ElementsAre("Service.available"));

    // Promises 9999 bytes, sends six and leaves the connection open: the head has to be enough for
    // the verdict.
    service.handler = [](const QString& /*target*/, QTcpSocket& client) {
        client.write("HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n<html>");
    };
    EXPECT_THAT(reportsOn(service.origin() + "?from=tablet"), ElementsAre("Service.available"));
    EXPECT_THAT(service.requests, ElementsAre("/", "/?from=tablet"));
}

TEST(Reachability, ServiceWhoseFirstAddressNeverAnswersIsAvailableWithinTheUsualPatience)
{
    const StandInServer service(answerWith("Welcome"));
    const SilentIpv6Port silent(service.port());
    const QString address = "http://" + QString(DualStackHost) + ':' + QString::number(service.port());
    QStringList codes;
    // Given no patience, so that the monitor's default counts. The 30 s of reportsOn could hide a
    // move to the second address that comes too late.
    ReachabilityMonitor::start(address, [&](const QString& code) { codes << code; });
    EXPECT_TRUE(eventually([&] { return !codes.empty(); }));
    EXPECT_THAT(codes, ElementsAre("Service.available"));
}

TEST(Reachability, IsAskedOfTheServiceItselfWhateverProxyTheEnvironmentNames)
{
    const StandInServer service(answerWith("Welcome"));
    // Answers 503, so a request that went through it would change the verdict as well as show up
    // in its list.
    const StandInServer proxy(answerWith("Down for repairs", 503));
    const ScopedSetting httpProxy("http_proxy", proxy.origin());
    const ScopedSetting anyProxy("all_proxy", proxy.origin());
    EXPECT_THAT(reportsOn(service.origin()), ElementsAre("Service.available"));
    EXPECT_THAT(proxy.requests, IsEmpty());
}

TEST(Reachability, AnythingElseIsUnavailable)
{
    const StandInServer broken(answerWith("Down for repairs", 503));
    const StandInServer signInPage(answerWith("Sign in"));
    // Leads to a page that answers 200 on another port, as a network's sign-in page does.
    // Following it would wrongly count as available.
    const StandInServer hotspot(answerWith("", 302, "Location: " + signInPage.origin().toUtf8() + "\r\n"));
    const StandInServer packedTwice(answerWith(gzipped(gzipped("Welcome")), 200, "Content-Encoding: gzip, gzip\r\n"));
    // The server is gone at the end of this statement, so connections to its port are refused.
    const QString closed = StandInServer().origin();
    for (const QString& address :
         {broken.origin(), hotspot.origin(), packedTwice.origin(), closed, QString(), QString("file:///etc/passwd")})
        EXPECT_THAT(reportsOn(address), ElementsAre("Service.unavailable")) << address;

    const StandInServer silent;
    EXPECT_THAT(reportsOn(silent.origin(), 100ms), ElementsAre("Service.unavailable"));
}

TEST(Reachability, HostThatSendsAnEndlessOrSlowHeadIsUnavailableWithoutHoldingUpTheScreen)
{
    // On its own thread, so that its constant sending is not measured as a stall of this one.
    const StandInServerThread endless(
        answerEndlessly("HTTP/1.1 200 OK\r\n", "X-Padding: " + QByteArray(64 << 10, 'a') + "\r\n"));
    const StandInServer slow([](const QString& /*target*/, QTcpSocket& client) {
        client.write("HTTP/1.1 200 OK\r\n");
        auto* drip = new QTimer(&client);
        drip->callOnTimeout(&client, [&client] { client.write("X: a\r\n"); });
        // A line every 20 ms means that the connection is never idle. Only a limit on the whole
        // time, here 1 s, ends it.
        drip->start(20ms);
    });
    for (const QString& host : {endless.origin(), slow.origin()}) {
        const LoadWatch watch;
        EXPECT_THAT(reportsOn(host, 1s), ElementsAre("Service.unavailable"));
        EXPECT_LT(watch.longestStall(), 250ms);
        // 32 MiB, which 512 of the endless server's 64 KiB lines would fill if the head were kept.
        EXPECT_LT(watch.growth(), 32 << 20);
    }
}

} // namespace
} // namespace lorvane
