#pragma once

#include <QMetaEnum>

namespace lorvane {

/// A member of an enumeration as the code spells it, for the name of a picture.
template<typename Enum>
QString keyOf(Enum member)
{
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(member));
}

} // namespace lorvane
