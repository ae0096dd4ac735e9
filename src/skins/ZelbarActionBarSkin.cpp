#include "skins/ZelbarActionBarSkin.h"

#include "skins/TextStyle.h"
#include "skins/Theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace lorvane {

namespace {

constexpr double DenseScreenDpi = 360;
constexpr int DenseTitleSize = 40;
constexpr int TitlePadding = 16;
constexpr double SmallestTitleShare = 0.7;

} // namespace

ZelbarActionBarSkin::ZelbarActionBarSkin(double screenDpi) : _titleFont(fontOf(TextStyle::actionBarTitle))
{
    if (screenDpi > DenseScreenDpi)
        _titleFont.setPixelSize(DenseTitleSize);
}

int ZelbarActionBarSkin::height() const
{
    return titleSize() + 2 * TitlePadding + 1;
}

void ZelbarActionBarSkin::paint(QPainter& painter, const QRect& bounds, const QRect& titleGroup,
                                const QString& title) const
{
    QFont font = _titleFont;
    while (QFontMetrics(font).horizontalAdvance(title) >= titleGroup.width()
           && font.pixelSize() > SmallestTitleShare * titleSize())
        font.setPixelSize(font.pixelSize() - 1);

    painter.fillRect(bounds, Theme::tint);
    painter.setFont(font);
    painter.setPen(colourOf(TextStyle::actionBarTitle));
    painter.drawText(titleGroup, Qt::AlignCenter,
                     QFontMetrics(font).elidedText(title, Qt::ElideRight, titleGroup.width()));
}

} // namespace lorvane
