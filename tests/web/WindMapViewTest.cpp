/*
 * Drives the program from its first choices through the wind map to the screen after it, with
 * local servers in place of the map's site and of the geocoder. Scripts run in the page make the
 * calls that a user's choice on the map would, and the outcome is read from the navigation row,
 * the screen's title, the scaffold's wind factor record and the requests that the servers noted. A
 * test first walks to the surroundings or opens the map, and confirming a site with Next starts an
 * address lookup that has to end before the screen changes.
 */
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
using testing::IsEmpty;
using TiedFacadeScaffoldWorkFlow::NetworkAvailable;

// Compared as whole strings with what the program shows, so a change of its wording has to be made
// here too.
const QString Surroundings = "Specify the surroundings";
const QString OnlineMap = "Select the site location";
const QString OfflineMap = "Select the site wind exposure";
const QString Link = "Press here to use a wind map that does not require an Internet connection";
const QString Plea = "Please select a valid location";
// The letter outside ASCII shows that an address survives the way from the geocoder's UTF-8 answer
// to the sheet.
const QString Address = "1 Mill Lane, Tŷ Gwyn";

class WindMapViewTest : public testing::Test
{
protected:
    // The flag is global and outlives the fixture, so a test that leaves it true would change how
    // the next one starts.
    ~WindMapViewTest() override { NetworkAvailable = false; }

    // Steps are split at each comma and not trimmed, so no step can hold a comma or follow one
    // with a space. A failed step ends this helper alone, and the test goes on to its next
    // statement.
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

    // Checks the title only. The page may still be loading, so scripts have to go through
    // loadedPageIn() or report().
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
        // Compares the whole row, so a text too many fails as well. If the row showed the expected
        // text before the script ran, the wait proves nothing about the script's calls.
        ASSERT_TRUE(eventually([&] { return driver.texts() == QStringList{expected}; })) << script;
    }

    void awaitScreenAfterMap()
    {
        ASSERT_TRUE(eventually([&] { return driver.title() != OnlineMap; }));
        driver.settle();
    }

    // Tests fetch the record while the map is shown and keep the pointer, so that they can read it
    // after the screen has changed.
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

    // Waits for exactly this many lookups, so one too many fails as one too few does. The list is
    // not emptied, so a second call in the same test would count the answered ones again.
    void answerLookups(int count)
    {
        ASSERT_TRUE(eventually([&] { return stalled.size() == count; }));
        for (QTcpSocket* client : std::as_const(stalled))
            oneAddress({}, *client);
    }

    // Members are made in this order and destroyed in reverse: the geocoder starts with this
    // handler, the host setting needs the site's origin, and the driver comes last so that the
    // program finds both servers running and ends before they do.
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
    // Before a site is chosen the page is asked for 53.74, -1.8. Once 51.5, -0.25 has been
    // confirmed, the way back asks for that position and season instead.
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
    // Leaving the map destroys its web view rather than hiding it.
    EXPECT_FALSE(driver.window().findChild<WebView*>());
    // Looks through every file stored so far, in subfolders too, since the geocoder's key must not
    // be saved with the user's data.
    for (QDirIterator file(platform.storage, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_FALSE(fileContent(file.next()).contains(geocoder.Key));

    play("back");
    loadedPageIn(driver.screen());
    EXPECT_EQ(site.requests.last(), "/?height=6,latitude=51.5,longitude=-0.25,surroundings=3,season=1");
    // Next does not come back with the confirmed site: the row offers the offline link until the
    // page reports again.
    EXPECT_THAT(driver.texts(), ElementsAre(Link));
}

TEST_F(WindMapViewTest, NavigationRowFollowsTheLatestWindFactor)
{
    openMap();
    EXPECT_THAT(driver.texts(), ElementsAre(Link));

    // Factors are kept to one decimal, so 0.04 comes to 0.0 and the row asks for a location. The
    // indicator stops only when a usable factor such as 31 arrives, and a bad one after that
    // withholds Next without starting it again.
    report("call('getWindFactor', 0.04)", Plea);
    EXPECT_TRUE(isBusy());
    report("call('getWindFactor', 31)", "Next");
    report("call('getWindFactor', Infinity)", Plea);
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(driver.next());

    // Half a position and a season out of range do not cost the factor: 25.25 is kept as 25.3,
    // while the season stays unset and the address empty, although the geocoder would answer any
    // lookup.
    report("choose('51.5', 7, 25.25)", "Next");
    const auto record = wind();
    play("next");
    awaitScreenAfterMap();
    EXPECT_EQ(std::tuple(record->windFactor, record->season, record->SiteAddress), std::tuple(25.3, std::nullopt, ""));
}

TEST_F(WindMapViewTest, FloodWithholdsNextUntilThePageReportsTheSiteAgain)
{
    walkToSurroundings();
    for (const QString flood : {"for (let i = 0; i < 10000; i++) call('getWindFactor', 31)",
                                "for (let i = 0; i < 1000; i++) location.href = '/?loop' + i",
                                "for (let i = 0; i < 1000; i++) history.pushState(null, '', '/?state' + i)"}) {
        play("choose Sea");
        report("choose('51.5,-0.25', 3, 24)", "Next");
        // The engine drops the choice that follows the flood.
        report(flood + "; choose('52.25,-1.5', 0, 27.46)", Plea);
        // The last flood stays on its page, so that the recovery below is seen in a page that was
        // flooded and not in a fresh one.
        if (!flood.contains("history")) {
            play("back");
            EXPECT_EQ(driver.title(), Surroundings);
        }
    }

    // Once the engine takes the page's navigations again, some ten seconds after the flood began.
    ASSERT_TRUE(eventually([&] {
        // Chosen anew on every try, since a choice made while the engine still drops navigations
        // is lost and not delivered later.
        evaluate(loadedPageIn(driver.screen()), "choose('52.25,-1.5', 0, 27.46)");
        return driver.wait("Next", std::chrono::milliseconds(500));
    }));
    const auto record = wind();
    play("next");
    awaitScreenAfterMap();
    EXPECT_EQ(std::tuple(record->windFactor, record->season, record->latitude, record->longitude),
              std::tuple(27.5, Season::Spring, 52.25, -1.5));
}

TEST_F(WindMapViewTest, AfterADropInOneFrameNoReportOfAnotherBringsNextBackWhileTheFirstMayBeCutOff)
{
    openMap();
    QWebEnginePage& page = loadedPageIn(driver.screen());
    report("choose('51.5,-0.25', 3, 24); window.flooded = frameFor('/'); 0", "Next");
    ASSERT_TRUE(eventually([&] { return evaluate(page, "'choose' in flooded.contentWindow").toBool(); }));
    // More calls than the 200 that the engine takes in one burst, so the view reports a drop and
    // Next has to go.
    report("for (let i = 0; i < 300; i++) flooded.contentWindow.call('getWindFactor', 31)", Plea);

    // The engine would drop a report of the flooded frame after this one without a word.
    const QSignalSpy calls(driver.named<WebView>({}), &WebView::called);
    evaluate(page, "choose('52.25,-1.5', 1, 23.4)");
    // One choose() arrives as three calls. Only after the third has the whole report been heard,
    // so the plea read below is the answer to it and not a leftover.
    ASSERT_TRUE(eventually([&] { return calls.size() == 3; }));
    EXPECT_THAT(driver.texts(), ElementsAre(Plea));
}

TEST_F(WindMapViewTest, PageThatReportsAsOftenAsItsDocumentationAllowsLosesNoReport)
{
    openMap();
    QWebEnginePage& page = loadedPageIn(driver.screen());
    const QSignalSpy calls(driver.named<WebView>({}), &WebView::called);
    // A drag of twelve seconds, longer than the engine counts for, with a report and a change of the hash twice a
    // second, and a report when the user lets go.
    evaluate(page, "let step = 0; const drag = setInterval(() => { location.hash = 'at' + ++step; "
                   "choose('51.5,-0.' + step, 3, 20 + step / 10); "
                   "if (step == 24) { clearInterval(drag); choose('52.25,-1.5', 1, 23.4) } }, 500); 0");
    // Twenty-four steps and the report on letting go. At three calls each that makes 75 calls, and
    // 99 navigations with the changes of the hash, spread over twelve seconds.
    constexpr qsizetype Reports = 25;
    ASSERT_TRUE(eventually([&] { return calls.size() == Reports * 3; }));
    EXPECT_THAT(driver.texts(), ElementsAre("Next"));

    const auto record = wind();
    play("next");
    awaitScreenAfterMap();
    EXPECT_EQ(std::tuple(record->windFactor, record->season, record->latitude),
              std::tuple(23.4, Season::Summer, 52.25));
}

TEST_F(WindMapViewTest, EnterInThePageConfirmsNothingButEscapeGoesBack)
{
    openMap();
    report("choose('51.5,-0.25', 3, 24)", "Next");
    const QSignalSpy confirmations(driver.screen().forwardButton(), &QAbstractButton::clicked);

    driver.named<QWebEngineView>({})->setFocus();
    // Lets the page answer the key with a factor of 0, which takes Next away. That change proves
    // that the key reached the page; without it, no confirmation could just mean that the key had
    // not arrived yet.
    evaluate(loadedPageIn(driver.screen()), "onkeyup = () => call('getWindFactor', 0)");
    driver.press(Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return driver.texts() != QStringList{"Next"}; }));
    EXPECT_EQ(confirmations.size(), 0);

    driver.press(Qt::Key_Escape);
    EXPECT_EQ(driver.title(), Surroundings);
}

TEST_F(WindMapViewTest, SiteConfirmedAgainBeforeItsAddressCameGivesOneSheetAllOfTheLatestSite)
{
    const QString earlier = "51.5%2C-0.25";
    const QString latest = "52.25%2C-1.5";
    QMap<QString, QTcpSocket*> lookups;
    // Files each waiting client under its position, the part between "latlng=" and the next "&",
    // with the comma still percent-encoded: "51.5%2C-0.25".
    geocoder.handler = [&](const QString& target, QTcpSocket& client) {
        lookups[target.section("latlng=", 1).section('&', 0, 0)] = &client;
    };
    const auto answer = [&](const QString& position, const QByteArray& address) {
        QTcpSocket& client = *lookups[position];
        // The program may have closed the connection of a lookup that it gave up, and then there
        // is nobody to answer.
        if (client.state() == QAbstractSocket::ConnectedState)
            answerWith(geocoderAnswer({{address, "52", "-1"}}))({}, client);
    };

    // Both orders of arrival have to end alike, with the earlier site's answer coming before the
    // latest one's or after the screen has changed.
    for (const bool earlierAnswersLast : {false, true}) {
        // Without this, the waits below would be met by the sockets of the round before.
        lookups.clear();
        openMap();
        const auto record = wind();
        const int before = depth();
        report("choose('51.5,-0.25', 3, 25)", "Next");
        play("next");
        ASSERT_TRUE(eventually([&] { return lookups.contains(earlier); }));
        report("choose('52.25,-1.5', 1, 23.4)", "Next");
        play("next");
        ASSERT_TRUE(eventually([&] { return lookups.contains(latest); }));

        // Each wait gives an answer time enough to land, if anything took it.
        if (!earlierAnswersLast) {
            answer(earlier, "Earlier Lane");
            QTest::qWait(300);
        }
        answer(latest, "Latest Street");
        awaitScreenAfterMap();
        if (earlierAnswersLast) {
            answer(earlier, "Earlier Lane");
            QTest::qWait(300);
        }

        EXPECT_FALSE(driver.texts().filter("wind factor of 23.4").empty()) << driver.texts().join('\n');
        EXPECT_THAT(driver.texts(), Contains("Latest Street"));
        EXPECT_EQ(std::tuple(record->SiteAddress, record->latitude, record->season),
                  std::tuple("Latest Street", 52.25, Season::Summer));
        // Next was confirmed twice, yet only one screen may lie on top of the map.
        EXPECT_EQ(depth(), before + 1);
        play("home");
    }
}

TEST_F(WindMapViewTest, NextShowsTheLookupRunsAndStartsItAgainOnlyForAnotherSite)
{
    openMap();
    report("choose('51.5,-0.25', 3, 24)", "Next");
    EXPECT_FALSE(isBusy());
    const auto record = wind();
    stallLookups();
    play("next");
    EXPECT_TRUE(isBusy());
    report("choose('51.5,-0.25', 3, 24)", "Next");
    EXPECT_TRUE(isBusy());
    // Two more taps for a site whose lookup already runs. The list of positions below would show
    // any lookup that they started.
    play("next,next");
    report("choose('52.25,-1.5', 1, 23.4)", "Next");
    play("next");
    EXPECT_TRUE(isBusy());

    // At least two, so that a superfluous lookup shows up in the comparison below with its
    // position instead of as a wait that ran out.
    ASSERT_TRUE(eventually([&] { return geocoder.requests.size() >= 2; }));
    QStringList positions;
    for (const QString& target : std::as_const(geocoder.requests))
        positions << target.section("latlng=", 1).section('&', 0, 0);
    EXPECT_THAT(positions, ElementsAre("51.5%2C-0.25", "52.25%2C-1.5"));
    answerLookups(2);
    awaitScreenAfterMap();
    EXPECT_EQ(std::tuple(record->latitude, record->SiteAddress), std::tuple(52.25, Address));
}

TEST_F(WindMapViewTest, LookupThatEndsAfterTheUserHasLeftMovesNowhere)
{
    openMap();
    report("choose('51.5,-0.25', 3, 24)", "Next");
    const auto record = wind();

    stallLookups();
    play("next,back");
    answerLookups(1);
    // The address still lands in the record after the user has left. Waiting for it makes sure
    // that the answer has been dealt with before the title is checked.
    ASSERT_TRUE(eventually([&] { return record->SiteAddress == Address; }));
    EXPECT_EQ(driver.title(), Surroundings);
}

TEST_F(WindMapViewTest, PageThatNeverComesLeavesTheOfflineLinkAndTheBackArrow)
{
    walkToSurroundings();
    for (const auto& failure : {StandInServer::Handler(), answerWith("", 500)}) {
        site.handler = failure;
        // Emptied so that the wait below is met by a request of this round only.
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
    // The choice of the offline map lasts: other surroundings now lead straight to it, without the
    // online map in between.
    play("choose Sea");
    EXPECT_EQ(driver.title(), OfflineMap);
}

TEST_F(WindMapViewTest, PageWhoseProcessEndsIsLoadedAgainAtTheConfirmedSiteAndOnASecondEndingGivesWayToTheOfflineMap)
{
    openMap();
    report("choose('51.5,-0.25', 1, 24)", "Next");
    play("next");
    awaitScreenAfterMap();
    play("back");
    // Reported but not confirmed with Next, so the reload below has to ask for 51.5, -0.25 and not
    // for this site.
    report("choose('52.25,-1.5', 0, 27)", "Next");

    const auto endPageProcess = [&] {
        QWebEnginePage& page = loadedPageIn(driver.screen());
        // Made before the signal is sent, so that the ending cannot slip by unnoticed.
        const QSignalSpy ends(&page, &QWebEnginePage::renderProcessTerminated);
        const auto renderer = static_cast<pid_t>(page.renderProcessPid());
        // kill() takes 0 for the caller's whole process group and -1 for every process it may
        // signal, so a missing process id must stop here.
        ASSERT_GT(renderer, 1);
        ASSERT_EQ(kill(renderer, SIGKILL), 0);
        ASSERT_TRUE(eventually([&] { return !ends.empty(); }));
    };
    const qsizetype loads = site.requests.size();
    endPageProcess();
    ASSERT_TRUE(eventually([&] { return site.requests.size() > loads; }));
    EXPECT_EQ(site.requests.last(), "/?height=6,latitude=51.5,longitude=-0.25,surroundings=3,season=1");
    EXPECT_THAT(driver.texts(), ElementsAre(Link));
    // The page has come again but has reported nothing yet, so the row is as on a first visit. The
    // factor reported next is enough for Next to return, and this first ending passes without a
    // message.
    EXPECT_TRUE(isBusy());
    report("call('getWindFactor', 25)", "Next");
    EXPECT_THAT(platform.messages, IsEmpty());

    // As a page that grows until the engine ends it takes a while to grow again.
    QTest::qWait(35'000);
    endPageProcess();
    ASSERT_TRUE(eventually([&] { return driver.title() == OfflineMap; }));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().contains("online wind map stopped working")) << platform.messages.first();
    // The second ending turns the online map off for the rest of the program and puts an offline
    // record in place of the online one.
    EXPECT_FALSE(NetworkAvailable);
    EXPECT_TRUE(std::dynamic_pointer_cast<OffLineWindMap>(wind()));
}

TEST_F(WindMapViewTest, PageThatHangsCanBeLeftAndOpenedAgain)
{
    openMap();
    play("size 480 810,back,choose Sea");
    // The outer timer lets evaluate() get its result before the page hangs, and the inner one lets
    // the call get out before the endless loop holds up the page's scripts.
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

    // Changed after a site was confirmed online, so going back has to choose the map afresh and
    // not return to the one that was used.
    NetworkAvailable = false;
    play("back");
    EXPECT_EQ(driver.title(), OfflineMap);
    play("back");
    EXPECT_EQ(driver.title(), Surroundings);

    // True again, so the flag cannot be what leads to the offline map this time: the host setting
    // alone differs.
    NetworkAvailable = true;
    const ScopedSetting noHost("LORVANE_WIND_MAP_HOST", "");
    play("home");
    walkToSurroundings();
    play("choose Sea");
    EXPECT_EQ(driver.title(), OfflineMap);
}

} // namespace
} // namespace lorvane
