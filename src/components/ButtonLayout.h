#pragma once

#include "components/OptionItem.h"
#include "components/TileLayout.h"

#include <QWidget>

#include <optional>

namespace lorvane {

class PictureView;
class ScrollArea;
class Tile;

/// A grid of answer tiles that sizes and scrolls itself. A tap reaches the screen around it as a ButtonLayoutEvent.
class ButtonLayout : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonLayout(QWidget* parent = nullptr);

    /// The tiles keep their size until the next resize. The tile of `keptInPlace`, if both lists hold it, keeps its
    /// place on screen as nearly as the list allows, so that nothing else jumps under a finger that has just tapped it.
    void setButtonData(OptionList items, const QVariant& keptInPlace = {});
    void setBackgroundColour(QColor colour);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureView* makeScrollButton(const QString& id, const QString& label, bool forward);
    void placeTiles();
    void placeScrollButtons();
    void updateScrollButtons();
    TilesInView tilesInView(int coveredBefore, int coveredAfter) const;
    void scrollScreen(bool forward);
    bool moveFocus(int key);
    /// Along the way that the grid scrolls.
    Span spanOf(const QRect& box) const;
    /// Pixels from the start of the view to the tile of this answer, along the way that the grid scrolls.
    std::optional<int> placeInView(const QVariant& answer) const;

    int _dpi;
    OptionList _buttonData;
    TileLayout _layout;
    ScrollArea* _scroller;
    QWidget* _buttonGroup;
    QList<Tile*> _tiles;
    PictureView* _previous;
    PictureView* _next;
};

} // namespace lorvane
