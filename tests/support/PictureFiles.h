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

/// A small JPEG that says it has `size` pixels, in components of the given sampling.
QByteArray claimingJpeg(QSize size, bool progressive, quint8 lumaSampling = 0x22);

/// Red and white pixels, 2 × 2, on a screen of the given size.
QByteArray gifFile(QSize screen = {2, 2});

} // namespace lorvane::PictureFiles
