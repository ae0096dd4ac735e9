#pragma once

#include "SampleModel.h"

#include <map>
#include <vector>

namespace lorvane {

/// The pages of all fourteen kinds of table, in the order of their index files.
std::map<SafeHeightLookupType, std::vector<SamplePage>> samplePages();

} // namespace lorvane
