#pragma once

#include "platform/Picture.h"

#include <optional>

class QObject;

/// Pictures from the user's own files.
namespace lorvane::PictureFile {

/// The longer side of a loaded picture, in pixels. It keeps the stores and the PDF small.
constexpr int MaximumSide = 1600;

/// A JPEG, GIF or PNG file, turned upright as its camera noted and scaled down to MaximumSide. None if it is something
/// else, is cut short or claims an enormous size.
std::optional<Picture> load(const QString& path);

/// Asks the user for a picture, and says so if the file cannot be read. `picked` is called later, if there is a picture
/// and `context` still lives.
void pick(QObject* context, std::function<void(const Picture&)> picked);

} // namespace lorvane::PictureFile
