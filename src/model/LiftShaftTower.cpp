/*
 * Derives a lift shaft tower's height from its plan area, then sums the load on one leg from that
 * height.
 */
#include "model/LiftShaftTower.h"

#include "model/GlobalMethod.h"

#include <algorithm>
#include <cmath>

namespace lorvane {

double LiftShaftTower::GetHeight() const
{
    constexpr double ReferenceArea = 7.8; // m²
    const double heightAtReferenceArea = tubeMaterialType == TubeMaterialType::Steel3_2mm355 ? 30 : 32;
    const double height = heightAtReferenceArea * ReferenceArea / (length * width);
    // Height falls as area grows, then rounds down to whole 2 m lifts: 32 × 7.8 / 9 is 27.7,
    // giving 26 m.
    return std::min(2 * std::floor(height / 2), GlobalMethod::MaximumHeight);
}

double LiftShaftTower::CalculateLegLoad() const
{
    const double lifts = std::ceil(GetHeight() / 2);

    // The working load stops growing after seven lifts, whereas the self-weight below counts them
    // all.
    const double workingLoad = length * width * 0.75 * std::min(lifts, 7.0) / 4;
    const double boards = length * width * 0.25 * lifts / 4;
    const double toeBoards = 0.5 * (length + width) * 0.25 * 0.225 * lifts;
    const double fittings = 0.09 * lifts;
    const double tubes = weightPerMetre(tubeMaterialType) * 0.5 * (3 * length + 4 * width) * lifts;
    return workingLoad + boards + toeBoards + fittings + tubes;
}

} // namespace lorvane
