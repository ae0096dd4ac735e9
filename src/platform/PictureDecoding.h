#pragma once

#include "platform/PictureFile.h"

#include <QByteArray>

/// JPEG, GIF and PNG files decoded a row at a time and shrunk as the rows come, so that no picture is ever in memory at
/// its full size, nor any text that a file carries.
namespace lorvane::PictureFile {

/// Room for the photograph of a 108-megapixel phone.
constexpr qint64 MaximumPixels = 110'000'000;
/// No GIF can be wider or taller, and libjpeg takes no JPEG beyond 65,500. A single row of a wider PNG would take
/// megabytes.
constexpr int MaximumFileSide = 65'535;
/// What a decoder may hold for the whole picture, with the file, where it cannot go a row at a time: the coefficients
/// of a progressive JPEG. A progressive photograph of 24 megapixels needs 72 MB beside its file. A GIF's screen is held
/// to it too, as if it were decoded whole.
constexpr qint64 MaximumDecodingBytes = 96 << 20;
/// Cameras and programs write a progressive JPEG in ten scans or so. The decoder goes through every block of the
/// picture for each scan, though with no data for it: at the bound above, 256 scans take some 0.6 s with Huffman
/// coding.
constexpr int MaximumScans = 256;
/// Arithmetic decoding goes through each block some four times as slowly.
constexpr int MaximumArithmeticScans = MaximumScans / 4;
/// And it goes through the coefficients that each scan takes up in every block it covers. The usual scans take up each
/// of a block's 64 coefficients about three times. This allows 64 times, 4,096 for each block of the picture: at the
/// bound above, a quarter of a second with Huffman coding and about a second with arithmetic coding.
constexpr qint64 MaximumScanWork = 4096;

/// From a file that starts with a PNG's signature.
Loaded fromPng(const QByteArray& file, const Stopped& stopped);
/// From a file that starts with a GIF's signature: its first frame.
Loaded fromGif(const QByteArray& file, const Stopped& stopped);
/// From a file that starts with a JPEG's start marker; turned upright as its camera noted.
Loaded fromJpeg(const QByteArray& file, const Stopped& stopped);

/// `size` within MaximumSide, in its own shape.
QSize withinMaximumSide(QSize size);

} // namespace lorvane::PictureFile
