/*
 * Drives a one-slider screen from a SliderQuestion, whose functions supply the picture, store the
 * answer and move on.
 */
#include "views/sliders/SliderQuestionView.h"

namespace lorvane {

// addSlider() reads _question, which must therefore stay declared before _group.
SliderQuestionView::SliderQuestionView(const ScreenContext& context, SliderQuestion question)
    : SliderView(context, question.title), _question(std::move(question)),
      _group(addSlider(_question.name, _question.renderer, _question.stops, _question.start))
{
    const auto showPicture = [this] { setPicture(_question.picture(value())); };
    connect(_group->slider(), &Slider::valueChanged, this, showPicture);
    showPicture();
    addReadOut(_group->slider());
}

void SliderQuestionView::nextView()
{
    _question.store(value());
    (this->*_question.moveOn)();
}

void SliderQuestionView::SetImageSize()
{
    const QSize group = _group->minimumSizeHint();
    // The picture is at least as tall as the slider needs. The slider's width is added for the
    // stage and then split off at its right.
    const QSize picture = _question.pictureSize(size(), ticksOf(*_group)).expandedTo({0, group.height()});
    const QRect stage = stageFor(picture + QSize(group.width(), 0));
    placePicture(stage.adjusted(0, 0, -group.width(), 0));
    _group->setGeometry(stage.adjusted(stage.width() - group.width(), 0, 0, 0));
}

} // namespace lorvane
