#pragma once

#include "components/OptionItem.h"
#include "views/Screen.h"

namespace lorvane {

class ButtonLayout;

/// A screen whose answers are a grid of tiles.
class TileView : public Screen
{
public:
    TileView(const ScreenContext& context, QString title, OptionList listOptions);

protected:
    void setListOptions(OptionList listOptions);
    /// Receives the value of the tile that was tapped.
    virtual void itemClicked(const QVariant& value) = 0;

    void customEvent(QEvent* event) override;

private:
    ButtonLayout* _grid;
};

} // namespace lorvane
