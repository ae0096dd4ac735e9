#pragma once

#include "platform/Picture.h"

#include <variant>

class QObject;

/// Pictures from the user's own files.
namespace lorvane::PictureFile {

/// The longer side of a loaded picture, in pixels. It keeps the stores and the PDF small.
constexpr int MaximumSide = 1600;

enum class Fault {
    Unreadable, ///< Something else than a JPEG, GIF or PNG file, or one that is cut short.
    TooLarge,   ///< A picture of more pixels, or a file of more bytes, than any camera or scanner makes.
};
using Loaded = std::variant<Picture, Fault>;

/// A JPEG, GIF or PNG file, turned upright as its camera noted and scaled down to MaximumSide.
Loaded load(const QString& path);

/// Asks the user for a picture, and says so if the file cannot be read. `picked` is called later, if there is a picture
/// and `context` still lives.
void pick(QObject* context, std::function<void(const Picture&)> picked);

} // namespace lorvane::PictureFile
