#pragma once

#include "Procedure/ViewType.h"
#include "model/Scaffold.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace lorvane {

class Book;
class VelkResult;
struct TermsAndConditionsData;

/// The one object that a screen is given: a scaffold during the questions, a result set after the design search, the
/// book at the end.
using ViewData = std::variant<std::monostate, std::shared_ptr<Scaffold>, std::shared_ptr<VelkResult>,
                              std::shared_ptr<Book>, std::shared_ptr<TermsAndConditionsData>>;

/// Where to go once the terms are accepted.
struct TermsAndConditionsData
{
    std::optional<ViewType> nextView;
    ViewData data;
};

/// The data as a T, which may be any kind of scaffold; null if it is something else.
template<typename T>
std::shared_ptr<T> dataAs(const ViewData& data)
{
    if constexpr (std::is_convertible_v<T*, Scaffold*>) {
        const auto* scaffold = std::get_if<std::shared_ptr<Scaffold>>(&data);
        return scaffold ? std::dynamic_pointer_cast<T>(*scaffold) : nullptr;
    } else {
        const auto* held = std::get_if<std::shared_ptr<T>>(&data);
        return held ? *held : nullptr;
    }
}

/// A copy for the next screen to own. Tied scaffolds, free-standing towers and result sets are copied; anything else
/// is handed on as it is.
ViewData clone(const ViewData& data);

} // namespace lorvane
