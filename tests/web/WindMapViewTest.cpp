#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "StandInPage.h"
#include "Utilities/UserPreference.h"
#include "components/BusyIndicator.h"
#include "harness/driver/Steps.h"
#include "model/TiedFacadeScaffold.h"
#include "platform/web/WebView.h"
#include "views/Screen.h"
#include "views/ViewNavigator.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTextStream>
#include <QWebEngineView>
#include <QWindow>

#include <csignal>

namespace lorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using TiedFacadeScaffoldWorkFlow::NetworkAvailable;

const QString Surroundings = "Specify the surroundings";
const QString OnlineMap = "Select the site location";
const QString OfflineMap = "Select the site wind exposure";
const QString Link = "Press here to use a wind map that does not require an Internet connection";
const QString Plea = "Please select a valid location";
const QString Address = "1 Mill Lane, Tŷ Gwyn";

class WindMapViewTest : public testing::Test
{
protected:
    ~WindMapViewTest() override { NetworkAvailable = false; }

    void play(const QString& steps)
    {
        QTextStream out(stdout);
        for (const QString& step : steps.split(','))
            ASSERT_TRUE(playStep(driver, step, out)) << step << " on " << driver.title();
    }

    /// A low tied tower, for which the sample tables have one design with light ties.
    void walkToSurroundings()
    {
        UserPreference{true}.Write();
        play("next,choose TiedTower,slide 6,next,choose UpTo2mLift,next,choose GeneralPurpose,choose TubeAndfitting,"
             "choose Steel4mm235,choose Unclad,choose Impermeable,choose None");
    }

    void openMap()
    {
        walkToSurroundings();
        play("choose Sea");
        ASSERT_EQ(driver.title(), OnlineMap);
    }

    /// Runs a script in the page, and waits until the navigation row shows this text.
    void report(const QString& script, const QString& expected)
    {
        evaluate(loadedPageIn(driver.screen()), script);
        ASSERT_TRUE(eventually([&] { return driver.texts() == QStringList{expected}; })) << script;
    }

    /// Has the page call ten thousand times at once, ending with a choice of its own, and lets the test act while the
    /// calls come. Counts those that reach the screen.
    std::shared_ptr<int> flood()
    {
        QWebEnginePage& page = loadedPageIn(driver.screen());
        auto received = std::make_shared<int>(0);
        QObject::connect(driver.window().findChild<WebView*>(), &WebView::called, [received] { ++*received; });
        evaluate(page, "setTimeout(() => { for (let i = 0; i < 9997; i++) i % 2 ? call('getWindFactor', i % 4 - 1) "
                       ": call('getSiteLocation', i + ',' + i); choose('52.25,-1.5', 0, 27.46) }); 0");
        return received;
    }

    void awaitScreenAfterMap()
    {
        ASSERT_TRUE(eventually([&] { return driver.title() != OnlineMap; }));
        driver.settle();
    }

    std::shared_ptr<WindFactor> wind() const
    {
        return dynamic_cast<Screen&>(driver.screen()).record<TiedFacadeScaffold>()->windFactor.get();
    }

    int depth() { return driver.window().navigator().depth(); }
    bool isBusy() const
    {
        return driver.find<BusyIndicator>([](const auto&) { return true; });
    }

    /// Leaves lookups waiting until answerLookups().
    void stallLookups()
    {
        geocoder.handler = [this](const QString& /*target*/, QTcpSocket& client) { stalled << &client; };
    }

    void answerLookups(int count)
    {
        ASSERT_TRUE(eventually([&] { return stalled.size() == count; }));
        for (QTcpSocket* client : std::as_const(stalled))
            oneAddress({}, *client);
    }

    const StandInServer::Handler oneAddress = answerWith(geocoderAnswer({{Address.toUtf8(), "51.5", "-0.25"}}));
    StandInServer site{standInPage()};
    StandInGeocoder geocoder{oneAddress};
    QList<QTcpSocket*> stalled;
    ScopedSetting host{"LORVANE_WIND_MAP_HOST", site.origin()};
    ScriptedPlatform platform;
    Driver driver{platform};
};

TEST_F(WindMapViewTest, TapOnTheMapLeadsToASheetWithItsWindFactorAndAddress)
{
    openMap();
    loadedPageIn(driver.screen());
    EXPECT_THAT(site.requests, ElementsAre("/", "/?height=6,latitude=53.74,longitude=-1.8,surroundings=3,season=3"));

    // Until its first frame is drawn, the engine drops taps.
    ASSERT_TRUE(eventually([&] {
        QTest::mouseClick(driver.window().windowHandle(), Qt::LeftButton, {}, driver.window().rect().center());
        return driver.wait("Next", std::chrono::milliseconds(500));
    }));
    play("next");
    awaitScreenAfterMap();

    EXPECT_FALSE(driver.texts().filter("wind factor").filter("23.4").empty()) << driver.texts().join('\n');
    EXPECT_THAT(driver.texts(), Contains(Address));
    EXPECT_FALSE(driver.window().findChild<WebView*>());
    for (QDirIterator file(platform.storage, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_FALSE(fileContent(file.next()).contains(geocoder.Key));

    play("back");
    loadedPageIn(driver.screen());
    EXPECT_EQ(site.requests.last(), "/?height=6,latitude=51.5,longitude=-0.25,surroundings=3,season=1");
    EXPECT_THAT(driver.texts(), ElementsAre(Link));
}

TEST_F(WindMapViewTest, NavigationRowFollowsTheLatestWindFactor)
{
    openMap();
    EXPECT_THAT(driver.texts(), ElementsAre(Link));

    report("call('getWindFactor', 0.04)", Plea);
    EXPECT_TRUE(isBusy());
    report("call('getWindFactor', 31)", "Next");
    report("call('getWindFactor', Infinity)", Plea);
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(driver.next());

    report("choose('51.5', 7, 25.25)", "Next");
    const auto record = wind();
    play("next");
    awaitScreenAfterMap();
    EXPECT_EQ(std::tuple(record->windFactor, record->season, record->SiteAddress), std::tuple(25.3, std::nullopt, ""));
}

TEST_F(WindMapViewTest, TenThousandCallsAtOnceLeaveBackWorkingAndTheLastReportWins)
{
    openMap();
    const auto beforeBack = flood();
    ASSERT_TRUE(eventually([&] { return *beforeBack > 0; }));
    play("back");
    EXPECT_EQ(driver.title(), Surroundings);

    play("choose Sea");
    const auto received = flood();
    ASSERT_TRUE(eventually([&] { return *received == 10'000; })) << *received << " calls came";
    EXPECT_THAT(driver.texts(), ElementsAre("Next"));
    const auto record = wind();
    play("next");
    awaitScreenAfterMap();
    EXPECT_EQ(std::tuple(record->windFactor, record->season, record->latitude, record->longitude),
              std::tuple(27.5, Season::Spring, 52.25, -1.5));
}

TEST_F(WindMapViewTest, EnterInThePageConfirmsNothingButEscapeGoesBack)
{
    openMap();
    report("choose('51.5,-0.25', 3, 24)", "Next");
    const QSignalSpy confirmations(driver.screen().forwardButton(), &QAbstractButton::clicked);

    driver.named<QWebEngineView>({})->setFocus();
    evaluate(loadedPageIn(driver.screen()), "onkeyup = () => call('getWindFactor', 0)");
    driver.press(Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return driver.texts() != QStringList{"Next"}; }));
    EXPECT_EQ(confirmations.size(), 0);

    driver.press(Qt::Key_Escape);
    EXPECT_EQ(driver.title(), Surroundings);
}

TEST_F(WindMapViewTest, TwoTapsOnNextOpenOneScreen)
{
    openMap();
    report("choose('51.5,-0.25', 3, 24)", "Next");
    const auto record = wind();
    const QSignalSpy notices(record.get(), &WindFactor::SITEADDRESS_LOADED);
    const int before = depth();

    stallLookups();
    play("next,next");
    EXPECT_EQ(driver.title(), OnlineMap);
    answerLookups(2);
    ASSERT_TRUE(eventually([&] { return notices.size() == 2; }));
    EXPECT_EQ(depth(), before + 1);
}

TEST_F(WindMapViewTest, LookupThatEndsAfterTheUserHasLeftMovesNowhere)
{
    openMap();
    report("choose('51.5,-0.25', 3, 24)", "Next");
    const auto record = wind();

    stallLookups();
    play("next,back");
    answerLookups(1);
    ASSERT_TRUE(eventually([&] { return record->SiteAddress == Address; }));
    EXPECT_EQ(driver.title(), Surroundings);
}

TEST_F(WindMapViewTest, PageThatNeverComesLeavesTheOfflineLinkAndTheBackArrow)
{
    walkToSurroundings();
    for (const auto& failure : {StandInServer::Handler(), answerWith("", 500)}) {
        site.handler = failure;
        site.requests.clear();
        play("choose Sea");
        ASSERT_TRUE(eventually([&] { return !site.requests.empty(); }));
        EXPECT_THAT(driver.texts(), ElementsAre(Link));
        play("back");
        EXPECT_EQ(driver.title(), Surroundings);
    }

    play("choose City,tap offlineLink");
    EXPECT_EQ(driver.title(), OfflineMap);
    EXPECT_TRUE(std::dynamic_pointer_cast<OffLineWindMap>(wind()));
    EXPECT_EQ(wind()->siteWindShielding, WindSiteSurroundings::City);
    play("back");
    EXPECT_EQ(driver.title(), Surroundings);
    play("choose Sea");
    EXPECT_EQ(driver.title(), OfflineMap);
}

TEST_F(WindMapViewTest, PageThatDiesOrHangsIsOnlyASilentPage)
{
    openMap();
    QWebEnginePage& page = loadedPageIn(driver.screen());
    const QSignalSpy deaths(&page, &QWebEnginePage::renderProcessTerminated);
    const auto renderer = static_cast<pid_t>(page.renderProcessPid());
    ASSERT_GT(renderer, 1);
    ASSERT_EQ(kill(renderer, SIGKILL), 0);
    ASSERT_TRUE(eventually([&] { return !deaths.empty(); }));
    EXPECT_THAT(driver.texts(), ElementsAre(Link));

    play("size 480 810,back,choose Sea");
    report("setTimeout(() => { call('getWindFactor', 0); setTimeout(() => { for (;;); }) })", Plea);
    play("back,choose Sea");
    report("call('getWindFactor', 24)", "Next");
}

TEST_F(WindMapViewTest, OfflineMapTakesItsPlaceWhenTheServiceIsUnavailable)
{
    openMap();
    report("call('getWindFactor', 24)", "Next");
    play("next");
    awaitScreenAfterMap();

    NetworkAvailable = false;
    play("back");
    EXPECT_EQ(driver.title(), OfflineMap);
    play("back");
    EXPECT_EQ(driver.title(), Surroundings);

    NetworkAvailable = true;
    const ScopedSetting noHost("LORVANE_WIND_MAP_HOST", "");
    play("home");
    walkToSurroundings();
    play("choose Sea");
    EXPECT_EQ(driver.title(), OfflineMap);
}

} // namespace
} // namespace lorvane
