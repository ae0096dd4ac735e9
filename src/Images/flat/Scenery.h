#pragma once

#include "Images/flat/Canvas.h"

/// The props of the wind step's scenes, seen from the side. Each stands on its `foot`, the middle of its base.
namespace lorvane::flat {

constexpr QColor Grass{0x8C, 0xC6, 0x7A};
constexpr QColor DarkGrass{0x66, 0xAB, 0x63};
constexpr QColor FarGrass{0xBF, 0xDF, 0xB0};
constexpr QColor Leaves{0x43, 0x91, 0x5E};
constexpr QColor Bark{0x7A, 0x5A, 0x44};

/// A square scene of 400 units in a rounded frame, with a sky behind whatever `draw` draws.
Picture scene(const QString& name, std::function<void(const Canvas&)> draw);

/// The house that is being worked on, with its scaffold in the accent colour. About 110 units tall at scale 1.
void drawSite(const Canvas& canvas, QPointF foot, double scale);
void drawHouse(const Canvas& canvas, QPointF foot, double scale, QColor wall);
void drawTree(const Canvas& canvas, QPointF foot, double scale, QColor leaves = Leaves);
void drawCloud(const Canvas& canvas, QPointF foot, double scale, QColor colour = Qt::white);
/// Wind from the left: the more streaks (1 to 3), the stronger.
void drawGust(const Canvas& canvas, QPointF start, int streaks);

} // namespace lorvane::flat
