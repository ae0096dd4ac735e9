#include "model/GlobalMethod.h"

#include <algorithm>
#include <cmath>

namespace lorvane::GlobalMethod {

ExposureFactorTable CreateExposureFactorTable()
{
    return {{
        {1.90, 1.60, 1.07}, // 0 m
        {1.90, 1.60, 1.07}, // 1 m
        {1.90, 1.60, 1.07}, // 2 m
        {2.15, 1.84, 1.32}, // 3 m
        {2.31, 2.03, 1.54}, // 4 m
        {2.43, 2.18, 1.72}, // 5 m
        {2.51, 2.27, 1.84}, // 6 m
        {2.59, 2.37, 1.96}, // 7 m
        {2.66, 2.46, 2.09}, // 8 m
        {2.74, 2.56, 2.21}, // 9 m
        {2.82, 2.65, 2.33}, // 10 m
        {2.87, 2.72, 2.43}, // 11 m
        {2.92, 2.80, 2.52}, // 12 m
        {2.97, 2.87, 2.62}, // 13 m
        {3.02, 2.95, 2.71}, // 14 m
        {3.07, 3.02, 2.81}, // 15 m
        {3.10, 3.05, 2.85}, // 16 m
        {3.12, 3.07, 2.88}, // 17 m
        {3.15, 3.10, 2.92}, // 18 m
        {3.17, 3.12, 2.95}, // 19 m
        {3.20, 3.15, 2.99}, // 20 m
        {3.22, 3.18, 3.03}, // 21 m
        {3.24, 3.21, 3.07}, // 22 m
        {3.27, 3.23, 3.11}, // 23 m
        {3.29, 3.26, 3.15}, // 24 m
        {3.31, 3.29, 3.20}, // 25 m
        {3.33, 3.32, 3.24}, // 26 m
        {3.35, 3.35, 3.28}, // 27 m
        {3.38, 3.37, 3.32}, // 28 m
        {3.40, 3.40, 3.36}, // 29 m
        {3.42, 3.43, 3.40}, // 30 m
        {3.43, 3.44, 3.41}, // 31 m
        {3.45, 3.46, 3.43}, // 32 m
        {3.46, 3.47, 3.44}, // 33 m
        {3.47, 3.48, 3.46}, // 34 m
        {3.49, 3.49, 3.47}, // 35 m
        {3.50, 3.51, 3.48}, // 36 m
        {3.51, 3.52, 3.50}, // 37 m
        {3.52, 3.53, 3.51}, // 38 m
        {3.54, 3.54, 3.53}, // 39 m
        {3.55, 3.56, 3.54}, // 40 m
        {3.56, 3.57, 3.55}, // 41 m
        {3.58, 3.58, 3.57}, // 42 m
        {3.59, 3.59, 3.58}, // 43 m
        {3.60, 3.61, 3.60}, // 44 m
        {3.62, 3.62, 3.61}, // 45 m
        {3.63, 3.63, 3.62}, // 46 m
        {3.64, 3.64, 3.64}, // 47 m
        {3.65, 3.66, 3.65}, // 48 m
        {3.67, 3.67, 3.67}, // 49 m
        {3.68, 3.68, 3.68}, // 50 m
    }};
}

double GetExposureFactor(double height, WindSiteSurroundings surroundings)
{
    static const ExposureFactorTable EXPOSURE_FACTOR = CreateExposureFactorTable();

    if (height > MaximumHeight)
        return 0;

    const auto factorAt = [&](double wholeMetres) {
        const ExposureFactors& row = EXPOSURE_FACTOR.at(static_cast<size_t>(wholeMetres));
        switch (surroundings) {
        case WindSiteSurroundings::Sea: return row.sea;
        case WindSiteSurroundings::Country: return row.country;
        default: return row.town;
        }
    };
    const double below = std::floor(height);
    const double above = std::ceil(height);
    return Interpolate(height, below, factorAt(below), above, factorAt(above));
}

double Interpolate(double x, double x1, double y1, double x2, double y2)
{
    if (x2 == x1)
        return y1;
    return y1 + (y2 - y1) * (std::clamp(x, x1, x2) - x1) / (x2 - x1);
}

} // namespace lorvane::GlobalMethod
