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
    /// The tile of `keptInPlace`, which has just been tapped, stays under the finger as nearly as the list allows.
    void setListOptions(OptionList listOptions, const QVariant& keptInPlace = {});
    /// Receives the value of the tile that was tapped.
    virtual void itemClicked(const QVariant& value) = 0;

    void customEvent(QEvent* event) override;

private:
    ButtonLayout* _grid;
};

} // namespace lorvane
