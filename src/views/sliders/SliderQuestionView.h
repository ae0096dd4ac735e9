#pragma once

#include "views/sliders/SliderView.h"

namespace lorvane {

/// A question that one vertical slider answers.
struct SliderQuestion
{
    QString title;
    /// What the slider sets.
    QString name;
    SliderStops stops;
    QVariant start;
    SliderItemRenderer renderer = VSliderItemRenderer;
    QSize (*pictureSize)(QSize screen, SliderSizing::Ticks ticks);
    std::function<std::optional<Picture>(const QVariant& value)> picture;
    std::function<void(const QVariant& value)> store;
    void (Screen::*moveOn)() const = &Screen::moveOnWithCopy;
};

/// Shows the question's picture, which follows the slider along its right edge.
class SliderQuestionView final : public SliderView
{
public:
    SliderQuestionView(const ScreenContext& context, SliderQuestion question);

private:
    void nextView() override;
    void SetImageSize() override;
    QVariant value() const { return _group->slider()->currentStop().value; }

    SliderQuestion _question;
    SliderGroup* _group;
};

} // namespace lorvane
