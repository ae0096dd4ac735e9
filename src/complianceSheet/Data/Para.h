#pragma once

#include "complianceSheet/Data/Table.h"
#include "platform/Picture.h"

#include <optional>
#include <variant>

namespace lorvane {

/// The mark in front of a line: what is permitted, what is forbidden, what must be attended to.
enum class BulletType { None, Tick, Cross, Exclamation };

struct TextPara
{
    QString Message;
    bool Italic = false;
    BulletType Bullet = BulletType::None;
};

struct ImagePara
{
    /// Without a picture the paragraph takes no room.
    std::optional<Picture> Image;
};

using Para = std::variant<TextPara, ImagePara, Table>;

} // namespace lorvane
