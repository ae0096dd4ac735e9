#pragma once

#include <memory>

namespace lorvane {

/// Stands between a record `Kind` and its `Base`, and supplies the clone() that the base's `Family` declares.
template<typename Kind, typename Base>
class Cloneable : public Base
{
public:
    std::shared_ptr<typename Base::Family> clone() const override
    {
        auto copy = std::make_shared<Kind>();
        *copy = static_cast<const Kind&>(*this);
        return copy;
    }
};

} // namespace lorvane
