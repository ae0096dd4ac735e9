#pragma once

#include "platform/Picture.h"

#include <QByteArray>

#include <optional>

/// Pictures as the stores keep them: a zlib stream of the width and then the ARGB pixels row by row, all as big-endian
/// 32-bit numbers, with colours not premultiplied.
namespace lorvane::ViewUtility {

/// A drawing is rendered at its natural size.
std::optional<QByteArray> BitmapToByteArray(const std::optional<Picture>& picture);

/// None for bytes that hold no whole row, or an absurd number of pixels. Asking again for the same bytes
/// costs next to nothing, and gives the same bitmap.
std::optional<Picture> ByteArrayToBitmap(const std::optional<QByteArray>& bytes);

} // namespace lorvane::ViewUtility
