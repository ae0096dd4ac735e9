#pragma once

#include "model/WindMapPage.h"
#include "views/Screen.h"

#include <QElapsedTimer>

namespace lorvane {

class NavigationRow;
class TiedFacadeScaffold;
class WebView;

/// Lets the user pick the site on the wind-map service's page, which reports its position, season and wind factor.
class WindMapView final : public Screen
{
public:
    explicit WindMapView(const ScreenContext& context);

private:
    void openPage();
    void reopenPage();
    void takeCall(const PageCall& call);
    void confirmSite();
    void switchToOfflineMap();
    void giveWayToOfflineMap() const;

    std::shared_ptr<TiedFacadeScaffold> _scaffold;
    WindMapPage _page;
    QWidget* _mapContainer;
    QWidget* _busyIndicator;
    NavigationRow* _navGroup;
    WebView* _mapWebView = nullptr;
    QElapsedTimer _lastEnded; ///< Since the page's process last ended, in this visit of the screen.
    QMetaObject::Connection _awaitedAddress;
};

} // namespace lorvane
