/*
 * Goes through the pictures of the catalogues and checks their names, their place in the frame and
 * their looks. Each picture is painted on a clear canvas with room around the frame, so that paint
 * outside it shows up in the ink box instead of being cut off.
 */
#include "catalogue/Catalogues.h"

#include "support/Testing.h"

#include <QPainter>
#include <QSet>

using namespace lorvane;

namespace {

constexpr int Side = 200;
constexpr int Margin = 20;

/// The box around every pixel that is visibly painted.
QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Paint with an alpha of 16 or less, such as the faint rim of a smoothed edge, does
            // not count.
            if (qAlpha(line[x]) > 16 && !ink.contains(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST(Catalogues, NoTwoPicturesShareTheNameThatTheyAreCachedUnder)
{
    QSet<QString> names;
    for (const auto& [catalogue, pictures] : pictureCatalogues()) {
        for (const Picture& picture : pictures) {
            EXPECT_FALSE(names.contains(picture.name())) << picture.name();
            names.insert(picture.name());
        }
    }
}

TEST(Catalogues, EveryPictureFillsItsFrameStaysInsideItAndDiffersFromTheOthers)
{
    for (const auto& [catalogue, pictures] : pictureCatalogues()) {
        // Begun anew for each catalogue: only pictures of one catalogue have to look different,
        // while names must differ across them all.
        QHash<size_t, QString> namesByLook;
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(picture.name().toStdString());
            QImage image(Side + 2 * Margin, Side + 2 * Margin, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            const QRectF frame = picture.fittedInto(QRectF(Margin, Margin, Side, Side));
            QPainter painter(&image);
            picture.paint(painter, frame);
            painter.end();

            const QRect ink = inkOf(image);
            // The longer side of the ink has to pass 100 of the 200 pixels on offer.
            EXPECT_GT(std::max(ink.width(), ink.height()), Side / 2);
            EXPECT_TRUE(frame.toAlignedRect().contains(ink));

            const size_t look = qHashBits(image.constBits(), image.sizeInBytes());
            EXPECT_FALSE(namesByLook.contains(look)) << "looks like " << namesByLook.value(look);
            namesByLook.insert(look, picture.name());
        }
    }
}
