#pragma once

#include "platform/widgets/View.h"

/// The pictures that the action bar can carry.
namespace lorvane::BarPictures {

BarAction back(std::function<void()> run);
BarAction home(std::function<void()> run);
BarAction about(std::function<void()> run);

} // namespace lorvane::BarPictures
