#pragma once

#include "platform/Picture.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace lorvane {

/// One answer, shown as a tile.
struct OptionItem
{
    std::optional<Picture> image;
    QString title;
    QString description;
    /// What the tile stands for. All the items of one list hold the same type, which their screen reads back.
    QVariant value;
    bool IsHighlight = false;
};

using OptionList = std::vector<OptionItem>;

} // namespace lorvane
