/*
 * Projects latitude and longitude in degrees onto the grid by a transverse Mercator series, giving
 * whole metres. The angles are taken to be on the ellipsoid defined by the constants below; no
 * datum shift is applied.
 */
#include "calculations/NationalGrid/OsgbConversion.h"

#include "Utilities/MathUtility.h"

#include <cmath>
#include <numbers>

namespace lorvane::OsgbConversion {

using std::cos, std::pow, std::sin, std::tan;

namespace {

// The names are those of the published formulae.
constexpr double a = 6377563.396;                // Semi-major axis, m.
constexpr double b = 6356256.91;                 // Semi-minor axis, m.
constexpr double e2 = 0.0066705397616;           // Eccentricity squared.
constexpr double F0 = 0.9996012717;              // Scale on the central meridian.
constexpr double phi0 = 0.8552113334772214;      // The true origin, 49° N…
constexpr double lambda0 = -0.03490658503988659; // …2° W,
constexpr double E0 = 400000;                    // and where it lies on the grid, m.
constexpr double N0 = -100000;

constexpr double RadiansPerDegree = std::numbers::pi / 180;

/// The meridional arc from the true origin to this latitude, in metres.
double Marc(double phi)
{
    // Both axes carry the same scale, so it cancels out here and takes effect through the factor
    // `b * F0` below.
    constexpr double n = (a * F0 - b * F0) / (a * F0 + b * F0);
    constexpr double n2 = n * n;
    constexpr double n3 = n2 * n;
    const double difference = phi - phi0;
    const double sum = phi + phi0;
    return b * F0
           * ((1 + n + 5.0 / 4 * n2 + 5.0 / 4 * n3) * difference
              - (3 * n + 3 * n2 + 21.0 / 8 * n3) * sin(difference) * cos(sum)
              + (15.0 / 8 * n2 + 15.0 / 8 * n3) * sin(2 * difference) * cos(2 * sum)
              - 35.0 / 24 * n3 * sin(3 * difference) * cos(3 * sum));
}

} // namespace

NorthingEasting ConvertToNorthingEasting(double latitude, double longitude)
{
    const double phi = latitude * RadiansPerDegree;
    // The series runs in the distance from the central meridian, in radians, and is negative to
    // the west of it.
    const double dLambda = longitude * RadiansPerDegree - lambda0;
    const double tan2 = pow(tan(phi), 2);
    const double tan4 = tan2 * tan2;

    const double flattening = 1 - e2 * pow(sin(phi), 2);
    // Radii of curvature, already scaled by F0: `nu` across the meridian and `rho` along it.
    const double nu = a * F0 / std::sqrt(flattening);
    const double rho = nu * (1 - e2) / flattening;
    const double eta2 = nu / rho - 1;

    // The northing on the central meridian itself. At 49° N the arc is 0, which leaves N0,
    // -100000.
    const double I = Marc(phi) + N0;
    const double II = nu / 2 * sin(phi) * cos(phi);
    const double III = nu / 24 * sin(phi) * pow(cos(phi), 3) * (5 - tan2 + 9 * eta2);
    const double IIIA = nu / 720 * sin(phi) * pow(cos(phi), 5) * (61 - 58 * tan2 + tan4);
    const double IV = nu * cos(phi);
    const double V = nu / 6 * pow(cos(phi), 3) * (nu / rho - tan2);
    const double VI = nu / 120 * pow(cos(phi), 5) * (5 - 18 * tan2 + tan4 + 14 * eta2 - 58 * tan2 * eta2);

    // Northing takes only even powers of `dLambda`, so points equally far east and west of the
    // meridian share it. Easting takes odd powers, so they lie equally far on either side of E0.
    // At the true origin the result is 400000 east and -100000 north.
    const double northing = I + II * pow(dLambda, 2) + III * pow(dLambda, 4) + IIIA * pow(dLambda, 6);
    const double easting = E0 + IV * dLambda + V * pow(dLambda, 3) + VI * pow(dLambda, 5);
    return {.Northing = MathUtility::RoundToDigit(northing, RoundToDigitType::None),
            .Easting = MathUtility::RoundToDigit(easting, RoundToDigitType::None)};
}

} // namespace lorvane::OsgbConversion
