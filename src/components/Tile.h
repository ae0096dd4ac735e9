#pragma once

#include "components/OptionItem.h"
#include "components/Tappable.h"

namespace lorvane {

/// How the tiles of one grid share out their room. All use the same, so that their pictures and titles line up.
struct TileFace
{
    /// The largest type in which the texts of every item fit a tile of this size, and leave room for its picture.
    static TileFace fitting(const OptionList& items, QSize tile);

    QFont titleFont;
    QFont descriptionFont;
    QRect picture;
    QRect texts; ///< The title, and the description straight under it.
};

/// One answer in a grid. A tap flips its item's highlight and raises a bubbling ButtonLayoutEvent.
class Tile : public Tappable
{
    Q_OBJECT

public:
    explicit Tile(QWidget* parent);

    void setItem(OptionItem item);
    void setFace(const TileFace& face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announceTap();

    OptionItem _item;
    TileFace _face;
};

} // namespace lorvane
