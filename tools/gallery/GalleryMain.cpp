// lorvane-gallery DIR [FILTER]
//
// Writes every picture as DIR/<catalogue>/<name>.png, and a contact sheet DIR/<catalogue>.png for each catalogue.
// FILTER is a regular expression that keeps the pictures whose "<catalogue>/<name>" it matches.

#include "Images/Colours.h"
#include "catalogue/Catalogues.h"
#include "harness/Headless.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <iostream>

using namespace lorvane;

namespace {

constexpr QSizeF FullSize{1000, 1000};
constexpr int CellSide = 280;
constexpr int CellMargin = 8;
constexpr int LabelHeight = 36;

/// The action bar's icons are white, so they are shown on its colour.
QColor groundFor(const Picture& picture)
{
    static const QRegularExpression whiteIcon("/(back|home|about)Icon$");
    return picture.name().contains(whiteIcon) ? Colours::blue : QColor(Qt::white);
}

QImage fullSize(const Picture& picture)
{
    // The longer side becomes 1000 pixels: 200 by 100 grows to 1000 by 500. RGB32 has no
    // transparency, so the ground must be laid before the picture.
    QImage image(picture.size().scaled(FullSize, Qt::KeepAspectRatio).toSize(), QImage::Format_RGB32);
    image.fill(groundFor(picture));
    QPainter painter(&image);
    picture.paint(painter, image.rect());
    return image;
}

// The list must not be empty, as the count is divided by the number of columns below. main skips
// the catalogues that the filter has emptied.
QImage contactSheet(const std::vector<Picture>& pictures)
{
    const int count = static_cast<int>(pictures.size());
    // The grid is close to a square: ten pictures get ceil(3.16) = 4 columns and (10 + 3) / 4 = 3
    // rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const QSize cell(CellSide, CellSide + LabelHeight);

    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(Colours::backColour2);
    QPainter painter(&sheet);
    painter.setFont(fontOf(Typeface::helveticaBoldFont, 12));
    for (int index = 0; index < count; ++index) {
        const Picture& picture = pictures[index];
        const QPoint corner(index % columns * cell.width(), index / columns * cell.height());
        // With 4 columns, the picture at index 5 has its corner at (280, 316). Its frame is 264
        // wide and 272 high, with no margin below because the label follows there.
        const QRect frame = QRect(corner, QSize(CellSide, CellSide)).adjusted(CellMargin, CellMargin, -CellMargin, 0);
        const QRectF target = picture.fittedInto(frame);
        painter.fillRect(target, groundFor(picture));
        picture.paint(painter, target);
        painter.drawText(QRect(frame.bottomLeft(), QSize(frame.width(), LabelHeight)),
                         Qt::AlignCenter | Qt::TextWrapAnywhere, picture.name().section('/', 1));
    }
    return sheet;
}

bool save(const QImage& image, const QString& path)
{
    // Makes the catalogue's folder at need; the suffix of the path chooses the image format.
    const bool saved = QDir().mkpath(QFileInfo(path).path()) && image.save(path);
    if (!saved)
        std::cerr << "Cannot write " << path.toStdString() << '\n';
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    runHeadless();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // value() gives an empty string when no filter was passed, and an empty pattern matches every
    // name.
    const QRegularExpression filter(arguments.value(2));
    if (arguments.size() < 2 || arguments.size() > 3 || !filter.isValid()) {
        std::cerr << "Usage: lorvane-gallery DIR [FILTER]\n";
        return 2;
    }

    const QDir folder(arguments[1]);
    for (auto& [catalogue, pictures] : pictureCatalogues()) {
        // The match may lie anywhere in the name unless the expression is anchored.
        std::erase_if(pictures, [&](const Picture& picture) { return !picture.name().contains(filter); });
        for (const Picture& picture : pictures) {
            // The first failed write ends the run with 1, and files already written stay. Wrong
            // usage returns 2.
            if (!save(fullSize(picture), folder.filePath(picture.name() + ".png")))
                return 1;
        }
        if (!pictures.empty() && !save(contactSheet(pictures), folder.filePath(catalogue + ".png")))
            return 1;
    }
}
