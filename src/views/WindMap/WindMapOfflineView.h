#pragma once

#include "model/Enum/Enumerations.h"
#include "views/Screen.h"

namespace lorvane {

class Tappable;

/// Asks the site's wind zone, by its colour on a map or by a city. It needs no network.
class WindMapOfflineView final : public Screen
{
public:
    explicit WindMapOfflineView(const ScreenContext& context);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* makeZoneButtons();
    QLayout* makeCityEntries();
    void pickOnTap(Tappable* control, WindZone zone);

    /// Row by row, for the arrow keys.
    QWidgetList _controls;
};

} // namespace lorvane
