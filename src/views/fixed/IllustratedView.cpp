/*
 * Lays out a picture and a column of widgets as two halves inside a scrolling area. The
 * constructor builds the layouts once and leaves the column empty for derived classes to fill
 * through column() and addButtons(). What depends on the window's shape, such as direction,
 * margins and stretch, is set in resizeEvent(), which runs anew at each change of size.
 */
#include "views/fixed/IllustratedView.h"

#include "components/PictureView.h"
#include "components/ScrollArea.h"
#include "skins/Theme.h"

#include <QBoxLayout>

namespace lorvane {

namespace {

// The most room that the two halves take together. Lines any longer are hard to read.
constexpr QSize LargestInLandscape{1120, 560};
constexpr QSize LargestInPortrait{560, 960};
constexpr QSize LeastMargin{24, 14};
constexpr int SmallestPicture = 110;
constexpr int TallestStackedPicture = 380;

} // namespace

IllustratedView::IllustratedView(const ScreenContext& context, QString title, Picture picture)
    : Screen(context, std::move(title)), _halves(new QBoxLayout(QBoxLayout::TopToBottom)),
      _picture(new PictureView(std::move(picture))), _column(new QVBoxLayout)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::paper);
    setPalette(colours);

    // The picture's own size has no say in the layout, which only keeps to the minimum below.
    _picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    _picture->setMinimumSize(SmallestPicture, SmallestPicture);
    _column->setSpacing(Theme::Gap);
    auto* centred = new QVBoxLayout;
    centred->addStretch();
    centred->addLayout(_column);
    centred->addStretch();
    auto* frame = new QVBoxLayout; // Unlike the bare picture, this makes the scrolling area count its least height.
    frame->addWidget(_picture);
    _halves->addLayout(frame, 4);
    _halves->addLayout(centred);

    auto* content = new QWidget;
    content->setLayout(_halves);
    auto* scroller = new ScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    scroller->setFocusPolicy(Qt::NoFocus);
    connect(scroller, &ScrollArea::stepWanted, this, [scroller](ScrollArea::Step step) {
        scroller->setPosition(scroller->position() + static_cast<int>(step) * Theme::FingerSize);
    });
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->addWidget(scroller);
}

void IllustratedView::addButtons(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    for (QWidget* button : buttons)
        row->addWidget(button);
    // Takes up the spare width, so the buttons stay together at the left.
    row->addStretch();
    _column->addSpacing(Theme::Gap / 2);
    _column->addLayout(row);
}

void IllustratedView::resizeEvent(QResizeEvent* event)
{
    // The column needs a phone's width, so a small window stacks the halves whatever its shape.
    const bool stacked = isPortrait() || width() < LargestInPortrait.width();
    // Half of what exceeds the largest size goes to each side: 1400 by 800 in landscape gives
    // margins of 140 and 120. A window below the limit gives a negative half, which LeastMargin
    // replaces.
    const QSize margin = ((size() - (stacked ? LargestInPortrait : LargestInLandscape)) / 2).expandedTo(LeastMargin);
    _halves->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height() + (stacked ? 10 : 0));
    _halves->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    _halves->setSpacing(stacked ? Theme::Margin : std::min(width() / 25, 56));
    // Side by side, the halves share the width 4 to 5. Stacked, the column takes the height it
    // needs and the picture gets the rest, up to its maximum.
    _halves->setStretch(1, stacked ? 0 : 5);
    _picture->setMaximumHeight(stacked ? TallestStackedPicture : QWIDGETSIZE_MAX);
    Screen::resizeEvent(event);
}

} // namespace lorvane
