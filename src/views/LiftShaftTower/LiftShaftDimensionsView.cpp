/*
 * Lets the user set a shaft tower's length and width on two linked sliders. Each move goes to a
 * ShaftPlan, which clamps it and may lower the other dimension; the other slider then gets fresh
 * stops from the plan. The record stays as it was until nextView writes both values back.
 */
#include "views/LiftShaftTower/LiftShaftDimensionsView.h"

#include "Images/QuestionPictures.h"
#include "model/LiftShaftTower.h"
#include "views/sliders/SliderScales.h"

namespace lorvane {

using namespace SliderScales;

// The plan must be set up before the sliders, because lengths() and widths() read it. The order of
// the members in the class ensures this.
LiftShaftDimensionsView::LiftShaftDimensionsView(const ScreenContext& context)
    : SliderView(context, "Select the tower dimensions"), _plan(*record<LiftShaftTower>()),
      _length(addSlider("Length", goingToTappedLabels(HSliderItemRenderer), lengths(), toMetres(_plan.length()))),
      _width(addSlider("Width", goingToTappedLabels(VSliderItemRenderer), widths(), toMetres(_plan.width())))
{
    setPicture(QuestionPictures::liftShaftPlan());
    addReadOut(_length->slider());
    addReadOut(_width->slider());
    addNote("For more than 2.7 m on one side, first shorten the other.");

    // Position 0 stands for the plan's minimum, and each step is a tenth of a metre: with a
    // minimum of 12, position 3 means 15, or 1.5 m.
    connect(_length->slider(), &Slider::valueChanged, this, [this](int position) {
        _plan.moveLength(_plan.minimum() + position);
        _width->setStops(widths());
    });
    connect(_width->slider(), &Slider::valueChanged, this, [this](int position) {
        _plan.moveWidth(_plan.minimum() + position);
        _length->setStops(lengths());
    });
}

SliderStops LiftShaftDimensionsView::lengths() const
{
    return shaftDimensions(_plan.minimum(), _plan.maxSliderLength(), Qt::Horizontal);
}

SliderStops LiftShaftDimensionsView::widths() const
{
    return shaftDimensions(_plan.minimum(), _plan.maxSliderWidth(), Qt::Vertical);
}

void LiftShaftDimensionsView::nextView()
{
    const auto tower = record<LiftShaftTower>();
    tower->length = toMetres(_plan.length());
    tower->width = toMetres(_plan.width());
    moveOn();
}

void LiftShaftDimensionsView::SetImageSize()
{
    const QSize across = _length->minimumSizeHint();
    const QSize up = _width->minimumSizeHint();
    const QMargins sliders(0, 0, up.width(), across.height());
    const QSize wanted = SliderSizing::liftShaftPicture(size(), ticksOf(*_length), ticksOf(*_width));
    // The sliders' margins are added to the wanted size and taken off the stage again, so the
    // picture gets what the sliders leave.
    const QRect picture = stageFor(wanted.expandedTo({across.width(), up.height()}).grownBy(sliders)) - sliders;

    placePicture(picture);
    // QRect::bottom() is y + height - 1, so the + 1 puts the slider directly below the picture
    // without overlap.
    _length->setGeometry(picture.x(), picture.bottom() + 1, picture.width(), across.height());
    _width->setGeometry(picture.right() + 1, picture.y(), up.width(), picture.height());
}

} // namespace lorvane
