#pragma once

#include <QByteArray>
#include <QImage>

/// Picture files made byte by byte, for what Qt does not write: huge, hostile or unusual ones.
namespace lorvane::PictureFiles {

/// With its length before and its check after.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data);

enum class PngRows { None, EightBit, SixteenBit };

/// Transparent black in RGBA, its rows compressed as they are made, so that even 110 megapixels take little memory to
/// make. Without rows, only a header.
QByteArray blankPng(QSize size, PngRows rows = PngRows::EightBit);

/// As Qt writes it.
QByteArray written(const QImage& image, const char* format, bool progressive = false);

/// A sequential JPEG of an RGB picture in three scans, one for each of its components, as Qt writes none.
QByteArray jpegOfAScanForEachComponent(const QImage& image);

/// A small JPEG that says it has `size` pixels, in components of the given sampling.
QByteArray claimingJpeg(QSize size, bool progressive, quint8 lumaSampling = 0x22);

/// Red and white pixels, 2 × 2, on a screen of the given size. Restoring, the frame covers the screen and asks for what
/// was under it to be put back after it.
QByteArray gifFile(QSize screen = {2, 2}, bool restoring = false);

/// How a GIF lays out a picture of at most 256 colours.
struct GifLayout
{
    QSize screen;   ///< Empty: the picture's size.
    QPoint frameAt; ///< Where the picture lies on the screen.
    bool interlaced = false;
    bool ownColours = false;  ///< The frame's colour table in place of the screen's.
    int transparent = -1;     ///< Of the colours, the transparent one, if any.
    int background = 0;       ///< Of the colours, the screen's background.
    bool secondFrame = false; ///< Another picture follows, in other colours.
    bool trailer = true;      ///< The byte that ends the file.
};

/// As giflib writes it.
QByteArray gifOf(const QImage& indexed, const GifLayout& layout = {});

/// A GIF of one frame, 16 × 16, whose compressed data goes on in `extraMiB` MiB of the same code: that of the longest
/// run of pixels in the decoder's table, some 4,000.
QByteArray gifWithDataAfterItsFrame(int extraMiB);

/// A GIF of one frame, in red and white, whose compressed data clears the decoder's table for `leadingMiB` MiB and then
/// again `clearsBeforeEachPixel` times before each of its white pixels: at least once, for the codes keep their size
/// only so.
QByteArray gifClearingItsTable(QSize size, int clearsBeforeEachPixel, int leadingMiB = 0);

enum class RepeatedScan { First, Last };
enum class JpegCoding { Huffman, Arithmetic };

/// A grey progressive JPEG of `size` in `scans` scans: its first or its last comes again and again, each time but the
/// last without data. The last refines every coefficient of every block.
QByteArray manyScanJpeg(QSize size, int scans, RepeatedScan repeated = RepeatedScan::First,
                        JpegCoding coding = JpegCoding::Huffman);

/// A PNG of one pixel whose compressed rows go on in `extraMiB` MiB of compressed zeros, in chunks of 1 MiB. Unended,
/// the file stops there, the compressed data unfinished.
QByteArray pngWithDataAfterItsRow(int extraMiB, bool ended);

} // namespace lorvane::PictureFiles
