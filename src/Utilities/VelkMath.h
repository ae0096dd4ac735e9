#pragma once

#include <QString>

/// Numbers as Lorvane writes them, whatever the locale. Halves round upwards.
namespace lorvane::VelkMath {

/// Two decimals, less one trailing zero: "2.0", "2.5", "2.83".
QString round(double value);

/// Exactly one decimal: "16.0", "19.2".
QString oneDecimal(double value);

/// The fewest digits that read back as the same value: "16", "53.74", "-1.8".
QString shortest(double value);

/// Reads such a text back. Not-a-number unless all of it, spaces around it aside, is a finite number.
double readDecimal(const QString& text);

} // namespace lorvane::VelkMath
