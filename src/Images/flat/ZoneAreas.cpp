#include "Images/flat/BritishIsles.h"

namespace lorvane::flat {

namespace {

/// The smooth loop through the middles of a polygon's sides.
QPainterPath around(const std::vector<Place>& corners)
{
    QPainterPath loop((onMap(corners.back()) + onMap(corners.front())) / 2);
    for (size_t index = 0; index < corners.size(); ++index) {
        const QPointF corner = onMap(corners[index]);
        loop.quadTo(corner, (corner + onMap(corners[(index + 1) % corners.size()])) / 2);
    }
    return loop;
}

} // namespace

std::vector<ZoneArea> zoneAreas()
{
    using enum WindZone;
    // clang-format off
    return {
        // All but lowland England and the shores of the Severn.
        {Yellow, around({{1.5, 54.3}, {-0.2, 53.92}, {-0.7, 53.8}, {-1.0, 54.15}, {-1.6, 54.1}, {-1.8, 53.78},
                         {-1.42, 53.4}, {-1.42, 53.0}, {-2.0, 52.85}, {-2.25, 53.15}, {-2.0, 53.5}, {-2.3, 53.65},
                         {-3.2, 53.75}, {-3.35, 53.4}, {-2.85, 53.0}, {-2.45, 52.5}, {-2.55, 52.0}, {-2.6, 51.68},
                         {-3.2, 51.62}, {-3.6, 51.52}, {-3.4, 51.28}, {-2.6, 51.38}, {-1.8, 51.15}, {-1.8, 50.8},
                         {-0.9, 50.72}, {-0.9, 49.6}, {-1.6, 48.6}, {-13, 48.6}, {-13, 62}, {2.5, 62}})},
        // The Cotswolds; the Wessex Downs and the Chilterns; the South and the North Downs.
        {Yellow, around({{-2.42, 51.55}, {-2.2, 52.0}, {-1.55, 52.2}, {-1.4, 51.9}, {-2.05, 51.68}})},
        {Yellow, around({{-2.3, 51.15}, {-1.9, 51.6}, {-1.15, 51.62}, {-0.5, 51.98}, {-0.4, 51.72}, {-1.1, 51.45},
                         {-1.2, 51.15}, {-2.0, 51.0}})},
        {Yellow, around({{-1.15, 50.9}, {-1.05, 51.2}, {-0.2, 51.35}, {0.7, 51.35}, {1.7, 51.3}, {1.4, 50.75},
                         {0, 50.55}})},
        // Ireland but for its east coast, Man, and Scotland north of the Central Belt.
        {Orange, around({{0, 56.7}, {-2.7, 56.45}, {-3.4, 56.12}, {-4.3, 56.03}, {-4.8, 55.9}, {-4.7, 55.45},
                         {-4.2, 54.6}, {-4.0, 54.0}, {-5.0, 53.85}, {-5.3, 54.7}, {-5.85, 54.82}, {-6.3, 54.6},
                         {-5.9, 54.35}, {-5.6, 54.05}, {-6.6, 53.95}, {-6.7, 53.4}, {-5.7, 53.15}, {-5.9, 51.5},
                         {-9, 50.3}, {-13, 51}, {-13, 62}, {2.5, 62}})},
        // The Southern Uplands, the Lake District and the Pennines; the North York Moors.
        {Orange, around({{-5.2, 55.3}, {-4.4, 55.76}, {-3.3, 55.84}, {-2.2, 55.98}, {-1.8, 55.45}, {-1.85, 55.0},
                         {-1.65, 54.3}, {-1.95, 53.85}, {-1.58, 53.4}, {-1.6, 53.05}, {-2.12, 53.1}, {-1.93, 53.52},
                         {-2.65, 53.75}, {-2.8, 54.15}, {-3.6, 54.15}, {-3.7, 54.65}, {-5.2, 54.5}})},
        {Orange, around({{-1.35, 54.2}, {-1.3, 54.55}, {-0.45, 54.55}, {-0.4, 54.22}})},
        // Upland and western Wales; Exmoor, Dartmoor and Cornwall.
        {Orange, around({{-5.0, 53.6}, {-3.7, 53.3}, {-3.0, 53.15}, {-3.1, 52.75}, {-2.65, 52.5}, {-3.0, 52.15},
                         {-2.9, 51.72}, {-3.6, 51.62}, {-4.1, 51.82}, {-4.8, 51.5}, {-5.8, 51.6}, {-5.2, 52.7}})},
        {Orange, around({{-4.5, 51.3}, {-3.2, 51.28}, {-3.2, 50.95}, {-3.85, 50.9}, {-3.5, 50.5}, {-3.95, 50.35},
                         {-4.4, 50.5}, {-4.6, 49.6}, {-7.3, 49.5}, {-6.0, 50.6}})},
        // The Atlantic coast of Ireland, the Highlands and the isles.
        {Red, around({{0, 58.7}, {-3.3, 58.0}, {-4.5, 57.8}, {-4.6, 57.3}, {-2.8, 57.55}, {-2.3, 57.0}, {-3.5, 56.55},
                      {-4.3, 56.2}, {-5.0, 56.05}, {-5.0, 55.3}, {-6.6, 55.25}, {-7.6, 54.85}, {-7.9, 54.2},
                      {-9.0, 53.85}, {-8.9, 53.1}, {-9.2, 52.5}, {-8.8, 51.9}, {-9.0, 51.0}, {-13, 51}, {-13, 62},
                      {2.5, 62}})},
        // The tops: Wicklow, Eryri, the Brecon Beacons, the Lake District, the North Pennines, the Southern Uplands.
        {Red, around({{-6.6, 52.82}, {-6.58, 53.24}, {-6.15, 53.22}, {-6.25, 52.85}})},
        {Red, around({{-4.25, 53.05}, {-3.8, 53.28}, {-3.25, 52.9}, {-3.6, 52.35}, {-4.02, 52.6}})},
        {Red, around({{-3.95, 51.8}, {-3.8, 51.98}, {-3.05, 52.04}, {-3.15, 51.78}})},
        {Red, around({{-3.42, 54.35}, {-3.32, 54.75}, {-2.78, 54.65}, {-2.8, 54.35}})},
        {Red, around({{-2.72, 54.9}, {-2.0, 54.9}, {-1.95, 54.1}, {-2.55, 54.12}, {-2.3, 54.5}})},
        {Red, around({{-4.65, 55.0}, {-4.35, 55.4}, {-3.15, 55.68}, {-2.9, 55.32}, {-3.8, 55.25}})},
    };
    // clang-format on
}

} // namespace lorvane::flat
