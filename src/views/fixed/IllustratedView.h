#pragma once

#include "views/Screen.h"

class QBoxLayout;

namespace lorvane {

class PictureView;

/// The frame of the screens that ask nothing: a picture with a column of texts and buttons, under it in portrait and
/// beside it in landscape. It scrolls in a window too small for it.
class IllustratedView : public Screen
{
public:
    IllustratedView(const ScreenContext& context, QString title, Picture picture);

protected:
    QBoxLayout* column() const { return _column; }
    /// Adds a row of buttons to the column.
    void addButtons(std::initializer_list<QWidget*> buttons);

    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* _halves;
    PictureView* _picture;
    QBoxLayout* _column;
};

} // namespace lorvane
