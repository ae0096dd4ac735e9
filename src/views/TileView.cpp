/*
 * Fills a screen with one grid of tiles and turns its click events into calls of itemClicked,
 * which the derived screen implements.
 */
#include "views/TileView.h"

#include "components/ButtonLayout.h"
#include "components/ButtonLayoutEvent.h"
#include "skins/Theme.h"

#include <QBoxLayout>

namespace lorvane {

TileView::TileView(const ScreenContext& context, QString title, OptionList listOptions)
    : Screen(context, std::move(title)), _grid(new ButtonLayout)
{
    _grid->setBackgroundColour(Theme::ground);
    _grid->setButtonData(std::move(listOptions));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_grid, 1);
    // Focus given to the screen goes to the grid, so that keys reach the tiles.
    setFocusProxy(_grid);
}

void TileView::setListOptions(OptionList listOptions, const QVariant& keptInPlace)
{
    _grid->setButtonData(std::move(listOptions), keptInPlace);
}

void TileView::customEvent(QEvent* event)
{
    // The type is checked before the cast, since other custom events may arrive here too.
    if (event->type() == ButtonLayoutEvent::BUTTON_CLICK)
        itemClicked(static_cast<ButtonLayoutEvent*>(event)->clickedButtonData.value);
}

} // namespace lorvane
