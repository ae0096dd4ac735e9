/*
 * Builds the ordered comparisons on isEqual, so they agree on what counts as equal.
 */
#pragma once

/// Comparisons in which two numbers closer than the tolerance are equal.
namespace lorvane::NumberComparer {

constexpr double Tolerance = 0.000001;

constexpr bool isEqual(double a, double b, double tolerance = Tolerance)
{
    // Strict, so a difference of exactly the tolerance is not equal.
    return a - b < tolerance && b - a < tolerance;
}

constexpr bool isLessThan(double a, double b, double tolerance = Tolerance)
{
    // 1 is not less than 1.0000005, though isLessThanOrEqual holds for them both ways round.
    return a < b && !isEqual(a, b, tolerance);
}

constexpr bool isLessThanOrEqual(double a, double b, double tolerance = Tolerance)
{
    return a < b || isEqual(a, b, tolerance);
}

constexpr bool isGreaterThan(double a, double b, double tolerance = Tolerance)
{
    return isLessThan(b, a, tolerance);
}

constexpr bool isGreaterThanOrEqual(double a, double b, double tolerance = Tolerance)
{
    return isLessThanOrEqual(b, a, tolerance);
}

} // namespace lorvane::NumberComparer
