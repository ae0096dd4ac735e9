#include "calculations/NationalGrid/WindFactorCalculation.h"

#include "Utilities/MathUtility.h"

#include <QString>

#include <array>
#include <cmath>

namespace lorvane {

namespace {

constexpr int Rows = 39;
constexpr int Columns = 21;
constexpr double ColumnStep = 35; // km
constexpr double SouthEdge = -100;
constexpr double NorthEdge = 1300;

// The three real rows: the first, the one at 600 km and the last.
using Row = std::array<double, Columns>;
constexpr int MiddleRowIndex = 19;
constexpr Row SouthRow{25.65, 25.56, 25.45, 25.18, 24.99, 24.83, 24.66, 24.41, 24.23, 24.15, 24.06,
                       23.78, 23.34, 22.99, 22.77, 22.74, 22.87, 22.97, 23.01, 22.99, 23.01};
constexpr Row MiddleRow{26.44, 26.43, 26.32, 26.29, 26.31, 26.19, 25.86, 25.32, 24.85, 24.44, 24.27,
                        24.23, 24.17, 23.97, 23.86, 23.94, 24.29, 24.72, 25.26, 25.74, 26.03};
constexpr Row NorthRow{32.86, 32.86, 32.86, 32.86, 32.71, 32.51, 32.13, 31.69, 31.30, 31.10, 31.14,
                       31.17, 31.13, 31.06, 30.98, 30.92, 30.87, 30.83, 30.75, 30.68, 30.63};

// The calmest point, in the south Midlands, is real too.
constexpr int CalmestRow = 8;
constexpr int CalmestColumn = 13;
constexpr double CalmestSpeed = 21.26;

/// An ESTIMATE but for the real values above: a bowl around the calmest point that rises to the south and middle rows,
/// then an even climb to the north. The bowl's shape is fitted to one more known value, 22.66 at 53.74° N 1.8° W.
double speedAt(int row, int column)
{
    constexpr double BowlAcross = 0.026;
    constexpr double BowlExponent = 1.35;

    const auto index = static_cast<size_t>(column);
    if (row >= MiddleRowIndex)
        return std::lerp(MiddleRow.at(index), NorthRow.at(index),
                         (row - MiddleRowIndex) / (Rows - 1.0 - MiddleRowIndex));

    const double bottom = CalmestSpeed + BowlAcross * std::pow(column - CalmestColumn, 2);
    const bool south = row < CalmestRow;
    const double towardsRim = (row - CalmestRow) / static_cast<double>((south ? 0 : MiddleRowIndex) - CalmestRow);
    return std::lerp(bottom, (south ? SouthRow : MiddleRow).at(index), std::pow(std::abs(towardsRim), BowlExponent));
}

/// To ten significant figures.
double northingOf(int row)
{
    return QString::number(SouthEdge + row * (NorthEdge - SouthEdge) / (Rows - 1), 'g', 10).toDouble();
}

bool IsEqual(double a, double b)
{
    return std::abs(a - b) <= 0.00001;
}

double LinearInterpolation(double x, double x0, double x1, double y0, double y1)
{
    return IsEqual(x0, x1) || IsEqual(y0, y1) ? y0 : y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

} // namespace

void WindFactorCalculation::FillGrid()
{
    for (int row = 0; row < Rows; ++row) {
        const double northing = northingOf(row);
        for (int column = 0; column < Columns; ++column) {
            windspeedList.emplace_back(column * ColumnStep, northing,
                                       MathUtility::RoundToDigit(speedAt(row, column), RoundToDigitType::Two));
        }
    }
}

std::optional<double> WindFactorCalculation::FindWindFactor(double northing, double easting) const
{
    // The list runs north and east, so the last point on neither side and the first on both are two of the corners.
    std::optional<size_t> last;
    std::optional<size_t> first;
    for (size_t i = 0; i < windspeedList.size(); ++i) {
        const WindSpeed& point = windspeedList[i];
        if (point.northing <= northing && point.easting <= easting)
            last = i;
        if (!first && point.northing >= northing && point.easting >= easting)
            first = i;
    }
    if (!last || !first)
        return std::nullopt;

    const size_t columnsApart = *first % Columns - *last % Columns;
    const WindSpeed& southWest = windspeedList[*last];
    const WindSpeed& southEast = windspeedList[*last + columnsApart];
    const WindSpeed& northWest = windspeedList[*first - columnsApart];
    const WindSpeed& northEast = windspeedList[*first];

    const auto between = [&](const WindSpeed& south, const WindSpeed& north) {
        return LinearInterpolation(northing, south.northing, north.northing, south.windSpeed, north.windSpeed);
    };
    return LinearInterpolation(easting, southWest.easting, southEast.easting, between(southWest, northWest),
                               between(southEast, northEast));
}

} // namespace lorvane
