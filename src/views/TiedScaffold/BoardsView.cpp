/*
 * Asks for the scaffold width with a slider over the board types, and shows a picture, a title and
 * a description for the current stop. The slider itself holds the choice: boards() reads it there,
 * for the display as well as for the record. The layout runs from picture to texts to slider, with
 * the texts in one row where they fit.
 */
#include "views/TiedScaffold/BoardsView.h"

#include "Procedure/Options.h"
#include "components/Label.h"
#include "platform/Platform.h"
#include "skins/Theme.h"
#include "views/sliders/SliderScales.h"

#include <QBoxLayout>

namespace lorvane {

namespace {

constexpr int WordSpace = 6;

} // namespace

BoardsView::BoardsView(const ScreenContext& context)
    : SliderView(context, "Select the scaffold width"),
      _boardsImages(TiedFacadeScaffoldWorkFlow::GetBoardImages(record<Scaffold>()->scaffoldType)),
      _texts(new QHBoxLayout(new QWidget(this))), _titleText(new Label({}, TextStyle::strongText)),
      _descriptionText(new Label({})),
      _group(addSlider("Scaffold width", HSliderItemRenderer, SliderScales::boardTypes(),
                       QVariant::fromValue(record<TiedFacadeScaffold>()->boards.get())))
{
    _texts->setContentsMargins(0, Theme::Gap, 0, 0);
    _texts->setSpacing(0);
    _texts->addStretch();
    for (Label* label : {_titleText, _descriptionText}) {
        label->setWordWrap(false);
        // Half on each side of both labels makes 3 + 3 = 6 pixels between title and description
        // when they share a row.
        label->setContentsMargins(WordSpace / 2, 0, WordSpace / 2, 0);
        _texts->addWidget(label, 0, Qt::AlignCenter);
    }
    _texts->addStretch();

    connect(_group->slider(), &Slider::valueChanged, this, &BoardsView::showBoards);
    // Connecting emits nothing, so the first picture and texts need a direct call.
    showBoards();
}

ScaffoldBoards BoardsView::boards() const
{
    return _group->slider()->currentStop().value.value<ScaffoldBoards>();
}

void BoardsView::showBoards()
{
    setPicture(_boardsImages.at(boards()));
    _titleText->setText(_group->slider()->currentStop().title);
    _descriptionText->setText(SliderScales::description(boards()));
}

// Measures the titles of all stops, so that a longer one further along counts too. WordSpace
// covers the title label's two side margins: a 90-pixel title with a 200-pixel description needs
// 296.
int BoardsView::widestTextRow() const
{
    int widestTitle = 0;
    for (const SliderStop& stop : _group->slider()->stops())
        widestTitle = std::max(widestTitle, _titleText->fontMetrics().horizontalAdvance(stop.title));
    return widestTitle + WordSpace + _descriptionText->sizeHint().width();
}

void BoardsView::nextView()
{
    record<TiedFacadeScaffold>()->boards = boards();
    moveOnWithCopy();
}

void BoardsView::SetImageSize()
{
    // Eight inches of a coarse screen can still be too few pixels for one row.
    const int sliderWidth = SliderSizing::boardsSliderWidth(width(), ticksOf(*_group));
    const bool sideBySide =
        SliderSizing::boardsTextsSideBySide(width(), Platform::current().screenDpi()) && widestTextRow() <= sliderWidth;
    // Must be set before the height is read below: side by side the taller label decides it,
    // stacked the two heights add up.
    _texts->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);

    const int textsHeight = _texts->sizeHint().height();
    const int groupHeight = _group->minimumSizeHint().height();
    // Asks for a square picture plus two strips. With a width of 400, texts 40 high and a slider
    // 60 high, that is 400 by 500; if granted in full, cutting 100 off the bottom leaves a 400 by
    // 400 picture.
    const QRect stage = stageFor({sliderWidth, sliderWidth + textsHeight + groupHeight});

    const QRect picture = stage.adjusted(0, 0, 0, -textsHeight - groupHeight);
    placePicture(picture);
    _texts->parentWidget()->setGeometry(0, picture.bottom() + 1, width(), textsHeight);
    _group->setGeometry(stage.adjusted(0, picture.height() + textsHeight, 0, 0));
}

} // namespace lorvane
