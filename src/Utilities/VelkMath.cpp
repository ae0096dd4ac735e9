/*
 * Converts between numbers and text, rounding through MathUtility before formatting.
 */
#include "Utilities/VelkMath.h"

#include "Utilities/MathUtility.h"

#include <QLocale>

#include <cmath>

namespace lorvane::VelkMath {

QString round(double value)
{
    QString text = QString::number(MathUtility::RoundToDigit(value, RoundToDigitType::Two), 'f', 2);
    // Two decimals are always present, so dropping one zero still leaves a decimal: "2.00" becomes
    // "2.0".
    if (text.endsWith('0'))
        text.chop(1);
    return text;
}

QString oneDecimal(double value)
{
    return QString::number(MathUtility::RoundToDigit(value, RoundToDigitType::One), 'f', 1);
}

QString shortest(double value)
{
    return std::isnan(value) ? QString("NaN") : QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double readDecimal(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : std::nan("");
}

} // namespace lorvane::VelkMath
