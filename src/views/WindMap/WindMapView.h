#pragma once

#include "model/WindMapPage.h"
#include "views/Screen.h"

namespace lorvane {

class NavigationRow;
class TiedFacadeScaffold;

/// Lets the user pick the site on the wind-map service's page, which reports its position, season and wind factor.
class WindMapView final : public Screen
{
public:
    explicit WindMapView(const ScreenContext& context);

private:
    void openPage();
    void takeCall(const PageCall& call);
    void confirmSite();
    void switchToOfflineMap();
    void giveWayToOfflineMap() const;

    std::shared_ptr<TiedFacadeScaffold> _scaffold;
    WindMapPage _page;
    QWidget* _mapContainer;
    QWidget* _busyIndicator;
    NavigationRow* _navGroup;
    QMetaObject::Connection _awaitedAddress;
};

} // namespace lorvane
