/*
 * Shows a picture beside two small buttons and turns clicks into signals. It never changes the
 * picture itself: the owner answers pickWanted or clearWanted and calls setPicture() with the
 * outcome. The owner also calls layOut(), as there is no layout manager to place the children.
 */
#include "complianceSheet/Screen/PictureInput.h"

#include "components/PictureView.h"
#include "components/PushButton.h"
#include "skins/ContainerSkins.h"

#include <QPainter>

namespace lorvane {

namespace {
constexpr int PictureHeight = 40;
}

PictureInput::PictureInput(const QString& id, const QString& label, QWidget* parent)
    : QWidget(parent), _picture(new PictureView({}, this)), _pick(new PushButton("...", SmallButtonSkin, this)),
      _clear(new PushButton("x", SmallButtonSkin, this))
{
    _picture->setObjectName(id);
    _picture->setAlignment(Qt::AlignLeft);
    _picture->makeTappable(label);
    _picture->setFocusPolicy(Qt::NoFocus); // The button beside it does the same.
    _pick->setObjectName(id + "Pick");
    _pick->setAccessibleName(label + " choose a picture");
    _clear->setObjectName(id + "Clear");
    _clear->setAccessibleName(label + " remove the picture");

    connect(_picture, &PictureView::clicked, this, &PictureInput::pickWanted);
    connect(_pick, &PushButton::clicked, this, &PictureInput::pickWanted);
    connect(_clear, &PushButton::clicked, this, &PictureInput::clearWanted);
}

void PictureInput::setPicture(const std::optional<Picture>& picture)
{
    _picture->setPicture(picture);
}

void PictureInput::layOut(SheetMetrics::PictureInputWidths widths, int height)
{
    // The margins centre a 40 pixel picture in the row: a height of 50 leaves 5 on every side,
    // left and right included.
    const int frame = (height - PictureHeight) / 2;
    _picture->setContentsMargins(frame, frame, frame, frame);
    _picture->resize(widths.picture, height);

    int right = widths.picture;
    for (PushButton* button : {_pick, _clear}) {
        // With a picture 100 wide and buttons of 30, they start at 104 and 138, and the widget
        // ends at 168.
        button->setGeometry(right + SheetMetrics::PictureInputGap, 0, widths.button, height);
        right = button->x() + button->width();
    }
    resize(right, height);
}

void PictureInput::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Children are painted after their parent, so the skin lies behind the picture. The buttons
    // stay outside it.
    ContainerSkinSignature.paint(painter, _picture->geometry());
}

} // namespace lorvane
