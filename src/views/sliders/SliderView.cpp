/*
 * Arranges a slider screen: a picture on a card, the sliders that a derived class adds, and a
 * footer with the read-outs and the Next button. A click on the picture or on the button runs the
 * derived class's nextView(). A resize first places the footer and then calls SetImageSize(),
 * where the derived class can ask stageFor() for the room above the footer and set its picture and
 * sliders in it.
 */
#include "views/sliders/SliderView.h"

#include "components/Container.h"
#include "components/Footer.h"
#include "components/Label.h"
#include "components/PictureView.h"
#include "components/PushButton.h"

#include <QBoxLayout>

namespace lorvane {

namespace {

using Theme::Gap;
using Theme::Margin;

constexpr int SmallScreen = 560;

} // namespace

SliderView::SliderView(const ScreenContext& context, QString title)
    : Screen(context, std::move(title)), _card(new Container(Styles::white3d, this)),
      _picture(new PictureView({}, _card)), _footerTexts(new QHBoxLayout), _readOuts(new QHBoxLayout)
{
    _picture->setObjectName("picture");
    _picture->setContentsMargins(Gap, Gap, Gap, Gap);
    _picture->makeTappable("Accept this answer");
    _picture->setFocusPolicy(Qt::NoFocus); // The button does the same for the keyboard.
    connect(_picture, &Tappable::clicked, this, &SliderView::nextView);

    auto* next = new PushButton("Next", NextButtonSkin);
    setForwardButton(next);
    connect(next, &Tappable::clicked, this, &SliderView::nextView);

    _readOuts->addStretch();
    _footerTexts->setContentsMargins({});
    _footerTexts->addLayout(_readOuts);
    auto* texts = new QWidget;
    texts->setLayout(_footerTexts);
    _footer = new Footer(texts, next);
    _footer->setParent(this);
}

SliderGroup* SliderView::addSlider(const QString& name, const SliderItemRenderer& renderer, const SliderStops& stops,
                                   const QVariant& start)
{
    auto* group = new SliderGroup(name, renderer, this);
    group->setStops(stops);
    // The stops must be in place first, for the value is a position in them.
    group->slider()->setValue(positionOf(stops, start));
    group->stackUnder(_footer);
    // The first slider added gets the screen's focus, and later ones leave that as it is.
    if (!focusProxy())
        setFocusProxy(group);
    setTabOrder(group->slider(), forwardButton());
    return group;
}

void SliderView::addReadOut(const Slider* slider)
{
    // Reads the current stop at once, so the slider needs its stops before this is called.
    auto* answer = new Label(slider->currentStop().title, TextStyle::readOut);
    connect(slider, &Slider::valueChanged, answer, [=] { answer->setText(slider->currentStop().title); });

    auto* readOut = new QVBoxLayout;
    readOut->setSpacing(0);
    for (Label* label : {new Label(slider->accessibleName(), TextStyle::smallText), answer}) {
        label->setWordWrap(false);
        readOut->addWidget(label, 0, Qt::AlignRight);
    }
    _readOuts->addLayout(readOut);
}

void SliderView::addNote(const QString& text)
{
    _note = new Label(text, TextStyle::smallText);
    // The note goes in front of the read-outs and has the only stretch in this row, so it takes
    // the spare width.
    _footerTexts->insertWidget(0, _note, 1);
}

void SliderView::setPicture(std::optional<Picture> picture)
{
    _picture->setPicture(std::move(picture));
}

QRect SliderView::stageFor(QSize wanted) const
{
    const QRect room = QRect(0, 0, width(), _footer->y()) - QMargins(Margin, Gap, Margin, Gap);
    // A wish for 600 by 500 in a room of 700 by 480 becomes 600 by 480, centred in the room.
    QRect stage({}, wanted.boundedTo(room.size()));
    stage.moveCenter(room.center());
    return stage;
}

void SliderView::placePicture(const QRect& area)
{
    _card->setGeometry(area);
    // The picture is the card's child, so it takes the card's own rectangle, which starts at 0, 0,
    // and not the area.
    _picture->setGeometry(_card->rect());
}

SliderSizing::Ticks SliderView::ticksOf(const SliderGroup& group)
{
    return {static_cast<int>(group.entries().size()), group.entriesLength()};
}

void SliderView::placeFooter()
{
    // A narrow footer has the note above the read-outs, if the screen can spare the height.
    const bool narrow = width() < SmallScreen;
    _footerTexts->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    _readOuts->setSpacing(narrow ? Gap : 2 * Gap);
    // At 400 by 500 the note is hidden, at 400 by 600 it shows.
    if (_note)
        _note->setVisible(!narrow || height() >= SmallScreen);
    _footerTexts->activate(); // Or the footer would be measured as it was before.

    const int rise = _footer->hasHeightForWidth() ? _footer->heightForWidth(width()) : _footer->sizeHint().height();
    _footer->setGeometry(0, height() - rise, width(), rise);
}

void SliderView::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    // stageFor() reads the footer's top edge, so the footer has to be placed before the picture.
    placeFooter();
    SetImageSize();
}

} // namespace lorvane
