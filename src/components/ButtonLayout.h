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

    /// The tiles keep their size until the next resize, and a tile that was just tapped keeps its place as nearly as
    /// the list allows, so that nothing else jumps under the finger.
    void setButtonData(OptionList items);
    void setBackgroundColour(QColor colour);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    /// Where a tapped tile stood: pixels from the start of the view, along the way that the grid scrolls.
    struct TappedTile
    {
        QVariant answer;
        int inView;
    };

    PictureView* makeScrollButton(const QString& id, const QString& label, bool forward);
    void placeTiles();
    void placeScrollButtons();
    void updateScrollButtons();
    TilesInView tilesInView(int coveredBefore, int coveredAfter) const;
    void scrollScreen(bool forward);
    bool moveFocus(int key);
    /// Along the way that the grid scrolls.
    Span spanOf(const QRect& box) const;

    int _dpi;
    OptionList _buttonData;
    TileLayout _layout;
    ScrollArea* _scroller;
    QWidget* _buttonGroup;
    QList<Tile*> _tiles;
    PictureView* _previous;
    PictureView* _next;
    std::optional<TappedTile> _tapped;
};

} // namespace lorvane
