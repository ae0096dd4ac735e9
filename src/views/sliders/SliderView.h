#pragma once

#include "components/SliderGroup.h"
#include "views/Screen.h"
#include "views/sliders/SliderSizing.h"

class QBoxLayout;

namespace lorvane {

class PictureView;

/// The frame of every slider screen: a stage with the picture and the sliders, over a footer with the read-outs and
/// the Next button. A tap on the picture or on the button accepts the answer.
class SliderView : public Screen
{
protected:
    SliderView(const ScreenContext& context, QString title);

    /// Writes the answer into the record and moves on.
    virtual void nextView() = 0;
    /// Lays the stage out for the screen's present size.
    virtual void SetImageSize() = 0;

    /// Starts at the stop that holds `start`, or else at the first.
    SliderGroup* addSlider(const QString& name, const SliderItemRenderer& renderer, const SliderStops& stops,
                           const QVariant& start);
    /// Shows the slider's name and answer beside the button, since no picture states a figure.
    void addReadOut(const Slider* slider);
    void addNote(const QString& text);
    void setPicture(std::optional<Picture> picture);

    /// As much of this size as fits, in the middle of the room above the footer.
    QRect stageFor(QSize wanted) const;
    void placePicture(const QRect& area);
    static SliderSizing::Ticks ticksOf(const SliderGroup& group);

    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFooter();

    QWidget* _card;
    PictureView* _picture;
    QBoxLayout* _footerTexts;
    QBoxLayout* _readOuts;
    QWidget* _footer;
    QWidget* _note = nullptr;
};

} // namespace lorvane
