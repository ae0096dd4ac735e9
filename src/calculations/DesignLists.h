#pragma once

#include "Utilities/ArrayExtension.h"
#include "model/VelkDesignResult.h"

#include <algorithm>

// Splitting and joining lists of designs. Both keep the order.

namespace lorvane {

template<typename Predicate>
DesignList only(DesignList designs, Predicate wanted)
{
    std::erase_if(designs, [&](const DesignPtr& design) { return !wanted(*design); });
    return designs;
}

inline DesignList joined(DesignList first, const DesignList& second)
{
    ArrayExtension::AddRange(second, first);
    return first;
}

} // namespace lorvane
