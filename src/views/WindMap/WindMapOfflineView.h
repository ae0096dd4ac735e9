#pragma once

#include "model/Enum/Enumerations.h"
#include "views/Screen.h"

namespace lorvane {

class ScrollArea;
class ZoneChoices;

/// Asks the site's wind zone, by its colour on a map or by a city. It needs no network.
class WindMapOfflineView final : public Screen
{
public:
    explicit WindMapOfflineView(const ScreenContext& context);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void pickZone(WindZone zone);
    /// The labels and buttons take this much of the room, and scroll if they need more.
    QSize panelSize(QSize room) const;

    QWidget* _mapCard;
    ScrollArea* _panel;
    ZoneChoices* _choices;
    QWidget* _hint;
};

} // namespace lorvane
