#pragma once

#include "platform/Picture.h"

#include <map>
#include <vector>

namespace lorvane {

/// Every picture that the application can show, by catalogue. A picture's name is "<catalogue>/<name>".
std::map<QString, std::vector<Picture>> pictureCatalogues();

} // namespace lorvane
