#pragma once

#include <QString>

namespace lorvane::Utility {

/// The platform's name: "IOS", "BB", "Android", "Windows" or "MAC". Any other system, Linux too, reads as "Windows".
QString getOS();

} // namespace lorvane::Utility
