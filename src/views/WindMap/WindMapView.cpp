#include "views/WindMap/WindMapView.h"

#include "Procedure/TiedFacadeScaffoldWorkFlow.h"
#include "Utilities/Utility.h"
#include "components/BusyIndicator.h"
#include "components/Footer.h"
#include "model/TiedFacadeScaffold.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/web/WebView.h"
#include "skins/Theme.h"
#include "views/WindMap/NavigationRow.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QTimer>

namespace lorvane {

namespace {
/// A page whose process ends again this soon, in one visit of the screen, will go on doing so. One that kept growing
/// until the engine ended it took some 45 s to grow that large again.
constexpr std::chrono::minutes EndsAgainWithin{5};
} // namespace

using TiedFacadeScaffoldWorkFlow::NetworkAvailable;

WindMapView::WindMapView(const ScreenContext& context)
    : Screen(context, "Select the site location"), _scaffold(record<TiedFacadeScaffold>()),
      _page(*_scaffold->windFactor.get()), _mapContainer(new QWidget), _busyIndicator(new BusyIndicator),
      _navGroup(new NavigationRow)
{
    (new QVBoxLayout(_mapContainer))->setContentsMargins({});

    // The indicator turns until the user has picked a site, so it must not cover the map.
    auto* status = new QWidget;
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins({});
    row->setSpacing(Theme::Gap);
    row->addWidget(_busyIndicator);
    row->addWidget(_navGroup, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_mapContainer, 1);
    column->addWidget(new Footer(status));

    setForwardButton(_navGroup->nextButton());
    connect(_navGroup->nextButton(), &QAbstractButton::clicked, this, &WindMapView::confirmSite);
    connect(_navGroup->offlineLink(), &QAbstractButton::clicked, this, &WindMapView::switchToOfflineMap);
    // Once the screen is painted, since the browser engine can take half a second to start.
    connect(this, &View::activated, this, [this] { QTimer::singleShot(0, this, &WindMapView::openPage); });
    connect(this, &View::deactivated, this, [this] { disconnect(_awaitedAddress); });

    if (!NetworkAvailable)
        giveWayToOfflineMap();
}

void WindMapView::openPage()
{
    _mapWebView =
        new WebView(_page.address(Settings::windMapHost(), _scaffold->height), pageCallMarker(Utility::getOS()));
    connect(_mapWebView, &WebView::called, this, &WindMapView::takeCall);
    connect(_mapWebView, &WebView::callsDropped, this, [this] {
        _page.callsLost();
        _navGroup->showFor(_page.verdict);
    });
    // Queued, since the view that reports it goes.
    connect(_mapWebView, &WebView::pageEnded, this, &WindMapView::reopenPage, Qt::QueuedConnection);
    _mapContainer->layout()->addWidget(_mapWebView);
}

/// A blank map with the Next of a page that is gone. What that page reported counts no more.
void WindMapView::reopenPage()
{
    if (_lastEnded.isValid() && !_lastEnded.hasExpired(std::chrono::milliseconds(EndsAgainWithin).count())) {
        Platform::current().showMessage("The online wind map stopped",
                                        "The online wind map stopped working twice, so the wind map that does not "
                                        "require an Internet connection is shown instead.");
        switchToOfflineMap();
        return;
    }
    _lastEnded.start();
    _page = WindMapPage(*_scaffold->windFactor.get());
    _navGroup->showFor(_page.verdict);
    _busyIndicator->show();
    delete _mapWebView;
    openPage();
}

void WindMapView::takeCall(const PageCall& call)
{
    _page.take(call);
    _navGroup->showFor(_page.verdict);
    // Not while the confirmed site's address is looked up, which a later report leaves running.
    if (_page.verdict == WindMapPage::Verdict::Valid && !_awaitedAddress)
        _busyIndicator->hide();
}

void WindMapView::confirmSite()
{
    WindFactor& wind = *_scaffold->windFactor.get();
    wind.windFactor = _page.windFactor;
    wind.season = _page.season;
    if (!_awaitedAddress)
        _awaitedAddress = connect(&wind, &WindFactor::SITEADDRESS_LOADED, this, &Screen::moveOnWithCopy);
    // Until the address comes, which can take the geocoder's whole time limit.
    _busyIndicator->show();
    wind.UpdateSiteAddress(_page.latitude, _page.longitude);
}

void WindMapView::switchToOfflineMap()
{
    _scaffold->switchToOfflineWindMap();
    NetworkAvailable = false;
    giveWayToOfflineMap();
}

void WindMapView::giveWayToOfflineMap() const
{
    navigator().replaceView(ViewType::WindMapOfflineView, clone(viewData()));
}

} // namespace lorvane
