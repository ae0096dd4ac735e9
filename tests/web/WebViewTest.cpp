#include "platform/web/WebView.h"

#include "StandInPage.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebViewTest : public testing::Test
{
protected:
    WebViewTest()
    {
        QObject::connect(&view, &WebView::called, [this](const PageCall& call) { methods << call.method; });
        view.resize(400, 400);
        view.show();
    }

    /// The methods called so far, once the engine has dealt with every navigation that the script begins.
    QStringList callsAfter(const QString& script)
    {
        evaluate(loadedPageIn(view), script + "; call('done')");
        EXPECT_TRUE(eventually([&] { return methods.removeOne("done"); })) << script;
        return std::exchange(methods, {});
    }

    /// With a real tap, which the engine trusts with more than it does a script.
    void runOnTap(const QString& script)
    {
        QWebEnginePage& page = loadedPageIn(view);
        evaluate(page, "var tapped = false; document.body.onclick = () => { if (!tapped) { tapped = true; " + script
                           + " } }; 0");
        EXPECT_TRUE(eventually([&] {
            QTest::mouseClick(view.childAt(200, 200), Qt::LeftButton);
            return evaluate(page, "tapped").toBool();
        })) << script;
    }

    StandInServer site{standInPage()};
    WebView view{QUrl(site.origin() + "/"), pageCallMarker("Windows")};
    QStringList methods;
};

TEST_F(WebViewTest, CallsArriveInOrderFromThePageAndFromItsOwnFrames)
{
    EXPECT_THAT(callsAfter("call('a'); location.href = 'tuoba:[SWVData]broken'; call('b'); call('c')"),
                ElementsAre("a", "b", "c"));
    EXPECT_THAT(callsAfter("frameFor(addressOf('framed'))"), ElementsAre("framed"));

    evaluate(loadedPageIn(view), "location.href = '/second'");
    ASSERT_TRUE(eventually([&] { return evaluate(loadedPageIn(view), "location.pathname") == "/second"; }));
    EXPECT_THAT(callsAfter("call('d')"), ElementsAre("d"));
}

TEST_F(WebViewTest, ACallCountsThoughTheEngineHasNotYetSaidThatThePageCame)
{
    // A page that calls as soon as it has loaded is now and then heard before the engine says that it came, and one
    // that the site redirects to a call always is.
    const QByteArray call = QByteArray(R"({"method": "early", "arguments": []})").toBase64();
    const StandInServer redirecting(answerWith("", 302, "Location: tuoba:[SWVData]" + call + "\r\n"));
    WebView early(QUrl(redirecting.origin() + "/"), pageCallMarker("Windows"));
    QObject::connect(&early, &WebView::called, [this](const PageCall& call) { methods << call.method; });
    early.show();
    EXPECT_TRUE(eventually([&] { return methods.contains("early"); }));
}

TEST_F(WebViewTest, EngineDropsNavigationsPastItsLimitAndTheViewSaysSo)
{
    for (const auto& [flood, callsThatCome] :
         {std::pair{"for (let i = 0; i < 500; i++) call(String(i))", 200},
          {"for (let i = 0; i < 500; i++) location.href = '/?loop' + i", 0},
          {"for (let i = 0; i < 500; i++) history.pushState(null, '', '/?state' + i)", 0}}) {
        // Each in a page of its own, since the engine counts for each page.
        WebView flooded(QUrl(site.origin() + "/"), pageCallMarker("Windows"));
        QStringList noted;
        QObject::connect(&flooded, &WebView::called, [&](const PageCall& call) { noted << call.method; });
        QObject::connect(&flooded, &WebView::callsDropped, [&] { noted << "(dropped)"; });
        flooded.show();

        evaluate(loadedPageIn(flooded), QString(flood) + "; call('after')");
        ASSERT_TRUE(eventually([&] { return noted.contains("(dropped)"); })) << flood << ": " << noted.join(' ');
        QStringList expected;
        for (int i = 0; i < callsThatCome; ++i)
            expected << QString::number(i);
        EXPECT_EQ(noted, expected << "(dropped)") << flood;
    }
}

TEST_F(WebViewTest, CallOfAtMostTwoMebibytesOfAddressArrivesAndALongerOneIsLostWithoutAWord)
{
    // Base64 makes four characters of every three bytes of the record, so the lengths go in steps of four.
    evaluate(loadedPageIn(view), "function longCall(length) { "
                                 "const bytes = (length - 'tuoba:[SWVData]'.length) / 4 * 3; "
                                 "const empty = JSON.stringify({method: 'long', arguments: ['']}).length; "
                                 "return ['long', 'a'.repeat(bytes - empty)] }");
    constexpr int Longest = (2 << 20) - 1;
    ASSERT_EQ(evaluate(loadedPageIn(view), QString("addressOf(...longCall(%1)).length").arg(Longest)), Longest);

    const QSignalSpy drops(&view, &WebView::callsDropped);
    EXPECT_THAT(callsAfter(QString("call(...longCall(%1))").arg(Longest)), ElementsAre("long"));
    EXPECT_THAT(callsAfter(QString("call(...longCall(%1))").arg(Longest + 4)), IsEmpty());
    EXPECT_TRUE(drops.empty());
}

TEST_F(WebViewTest, FramesThatComeAndGoShareTheAllowanceOfLoadsThatTheEngineGivesOneFrame)
{
    // Each frame new, since the engine counts the loads of each frame alone.
    QWebEnginePage& page = loadedPageIn(view);
    evaluate(page,
             "window.loaded = 0; for (let i = 0; i < 300; i++) frameFor('/frame' + i).onload = () => loaded++; 0");
    ASSERT_TRUE(eventually([&] { return evaluate(page, "loaded").toInt() >= 200; }));
    // Time enough for the rest to load, if anything let them.
    QTest::qWait(500);
    EXPECT_EQ(evaluate(page, "loaded").toInt(), 200);
    EXPECT_EQ(site.requests.filter("/frame").size(), 200);
    EXPECT_THAT(callsAfter("frames[0].call('from a frame')"), ElementsAre("from a frame"));
}

TEST_F(WebViewTest, OtherSitesAreNeverShownSoTheyCannotCall)
{
    const StandInServer foreign(standInPage());
    loadedPageIn(view);
    site.handler = answerWith("", 302, "Location: " + foreign.origin().toUtf8() + "/redirected\r\n");

    callsAfter(QString("frameFor('%1/framed'); location.href = '%1/linked'").arg(foreign.origin()));
    evaluate(loadedPageIn(view), "frameFor('/away')");
    ASSERT_TRUE(eventually([&] { return site.requests.contains("/away"); }));

    const QSignalSpy loads(&loadedPageIn(view), &QWebEnginePage::loadFinished);
    evaluate(loadedPageIn(view), "location.href = '/gone'");
    ASSERT_TRUE(eventually([&] { return site.requests.contains("/gone") && !loads.empty(); }));

    EXPECT_THAT(callsAfter("call('still here')"), ElementsAre("still here"));
    EXPECT_THAT(foreign.requests, IsEmpty());
}

TEST_F(WebViewTest, PageGetsNoFilesWindowsDialogsOrPermissions)
{
    QWebEnginePage& page = loadedPageIn(view);
    EXPECT_TRUE(page.profile()->isOffTheRecord());
    // Not counting the views of earlier tests, which stay hidden until the engine has let go of their pages.
    const auto shownWindows = [] {
        return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible);
    };
    const auto windows = shownWindows();

    runOnTap("location.href = 'file:///etc/passwd'; location.href = 'mailto:someone@example.com'");
    runOnTap("window.popUp = open('/popup')");
    runOnTap("alert(1); window.answers = [confirm(2), prompt(3)].join()");
    for (const QString kind : {"file", "color"})
        runOnTap("Object.assign(document.body.appendChild(document.createElement('input')), {type: '" + kind
                 + "'}).click()");
    runOnTap("navigator.geolocation.getCurrentPosition(() => {}, error => window.refusal = error.code)");
    ASSERT_TRUE(eventually([&] { return evaluate(page, "window.refusal") == 1; }));

    EXPECT_TRUE(eventually([&] { return evaluate(page, "!popUp || popUp.closed").toBool(); }));
    EXPECT_EQ(evaluate(page, "[location.pathname, answers].join()").toString(), "/,false,");
    EXPECT_TRUE(eventually([&] { return shownWindows() == windows; }));
    EXPECT_FALSE(site.requests.contains("/popup"));
}

TEST_F(WebViewTest, DownloadIsNotAccepted)
{
    QWebEnginePage& page = loadedPageIn(view);
    std::optional<QWebEngineDownloadRequest::DownloadState> state;
    QObject::connect(page.profile(), &QWebEngineProfile::downloadRequested, &view,
                     [&](const QWebEngineDownloadRequest* download) { state = download->state(); });
    site.handler = answerWith("#!/bin/sh", 200, "Content-Disposition: attachment; filename=run.sh\r\n");

    runOnTap("location.href = '/run.sh'");
    ASSERT_TRUE(eventually([&] { return state.has_value(); }));
    EXPECT_EQ(state, QWebEngineDownloadRequest::DownloadRequested);
}

/// What the engine's first view, which starts it, leaves in the key log that the environment names as it starts.
qint64 keyLogAfterTheEngineStartsWith(const char* variable, const QString& value)
{
    const QTemporaryDir folder;
    const QString keyLog = folder.filePath("keys");
    const ScopedSetting named(variable, QString(value).replace("KEYLOG", keyLog));
    const StandInServer site(standInPage(), StandInServer::Security::Tls);
    WebView view(QUrl(site.origin() + "/"), pageCallMarker("Windows"));
    view.show();
    const auto* engineView = view.findChild<QWebEngineView*>();
    if (!engineView) {
        ADD_FAILURE() << "No engine's view";
        return -1;
    }
    const QSignalSpy loaded(engineView->page(), &QWebEnginePage::loadFinished);
    // The handshake is over, whether or not the engine trusts the stand-in's certificate.
    EXPECT_TRUE(eventually([&] { return !loaded.isEmpty(); }));
    return QFileInfo(keyLog).size();
}

// The engine starts once a process, so each way to name a key log has a test of its own.
TEST(WebViewSecrets, TheEngineWritesNoSecretOfItsConnectionsWhereTheEnvironmentSays)
{
    EXPECT_EQ(keyLogAfterTheEngineStartsWith("SSLKEYLOGFILE", "KEYLOG"), 0);
}

class WebViewSecretsInFlags : public testing::TestWithParam<const char*>
{};

TEST_P(WebViewSecretsInFlags, TheEngineWritesNoSecretOfItsConnectionsWhereTheFlagsInTheEnvironmentSay)
{
    const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS") + ' ' + GetParam();
    EXPECT_EQ(keyLogAfterTheEngineStartsWith("QTWEBENGINE_CHROMIUM_FLAGS", flags), 0);
}

// The engine takes the quotes out of a flag before it reads it.
INSTANTIATE_TEST_SUITE_P(EachForm, WebViewSecretsInFlags,
                         testing::Values("--ssl-key-log-file=KEYLOG", "\"--ssl-key-log-file=KEYLOG\"",
                                         "--ssl-key-log-\"file\"=KEYLOG"));

} // namespace
} // namespace lorvane
