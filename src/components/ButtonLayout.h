#pragma once

#include "components/OptionItem.h"
#include "components/TileLayout.h"

#include <QWidget>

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

    /// The tiles keep their size until the next resize, so that they do not jump under the finger.
    void setButtonData(OptionList items);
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
