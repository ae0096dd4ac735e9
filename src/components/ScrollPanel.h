#pragma once

#include "components/PictureView.h"
#include "components/ScrollArea.h"

#include <functional>

namespace lorvane {

/// A text to read from top to bottom, on white: a scrolling area between two grey arrows. An arrow shows, and keeps
/// its room when it does not, while there is more to see in its direction.
class ScrollPanel : public QWidget
{
    Q_OBJECT

public:
    /// `stepLength` gives the pixels that an arrow, a notch of the wheel or an arrow key moves.
    explicit ScrollPanel(std::function<int()> stepLength, QWidget* parent = nullptr);

    /// Its widget is made as wide as the area and as high as it asks to be; setWidgetResizable(false) leaves it alone.
    ScrollArea* area() const { return _area; }
    // A screen that is short of height may put the arrows into a layout of its own.
    PictureView* upButton() const { return _up; }
    PictureView* downButton() const { return _down; }

    /// Until the user first steps, scrolls or touches the text.
    void startWithBothArrows();

private:
    PictureView* makeArrow(Qt::ArrowType direction, const QString& id, const QString& label, ScrollArea::Step step);
    void scrollScreen(ScrollArea::Step step);
    void endBothArrows();
    void updateScrollButtons();

    std::function<int()> _stepLength;
    ScrollArea* _area;
    PictureView* _up;
    PictureView* _down;
    bool _showsBothArrows = false;
};

} // namespace lorvane
