#pragma once

#include "Images/kit/Scene.h"
#include "platform/Picture.h"

#include <functional>

namespace lorvane::kit {

// Natural sizes. Line weights and lettering are chosen for a picture about 400 units long.
constexpr QSizeF TileFrame{400, 400};
constexpr QSizeF SheetFrame{400, 360};
/// For a sheet's diagram of a tower, which is tall and narrow.
constexpr QSizeF UprightSheetFrame{330, 360};

enum class Stamp { Without, With };

using Recipe = std::function<void(Scene&)>;

/// The picture of what `recipe` builds, centred in the frame and filling it. The recipe runs at every paint, so it must
/// hold its inputs by value. The stamp goes in the bottom left corner, which the viewpoint tends to leave empty.
Picture drawing(QString name, QSizeF frame, Recipe recipe, Stamp stamp = Stamp::Without);

} // namespace lorvane::kit
