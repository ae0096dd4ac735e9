#pragma once

#include "Images/kit/Scene.h"

// What scaffolds are built of, besides plain tubes. All sizes are in metres.

namespace lorvane::kit {

constexpr double BoardWidth = 0.225;
constexpr double BoardThickness = 0.045;
/// How far a tube runs on past its last coupler.
constexpr double Overrun = 0.16;

/// How many equal steps cover a distance with none longer than `longest`.
int stepsOver(double distance, double longest);
/// The lines that divide a parallelogram into equal strips along `side`.
std::vector<Line> strips(Point corner, Point side, Point across, int count);

/// A tube between two couplers, running on a little past each.
void member(Scene& scene, Point from, Point to, const QColor& colour = Paint::steel);
/// A coupler as it is seen from afar: a band round the tube that runs through `at` in this direction.
void coupler(Scene& scene, Point at, Point direction = Up, const QColor& colour = Paint::darkSteel);
/// A member with a coupler at each end.
void brace(Scene& scene, Point from, Point to, const QColor& colour = Paint::brace);
/// A coupler as it is seen close to, with its bolts. It joins two tubes, each given by its point nearest the other.
void closeCoupler(Scene& scene, Point first, Point firstDirection, Point second, Point secondDirection,
                  const QColor& colour = Paint::darkSteel);

void basePlate(Scene& scene, Point at);
/// A base plate on a sole board, which lies on the ground at `foot`.
void footing(Scene& scene, Point foot);
/// An upright tube on its footing.
void standard(Scene& scene, Point foot, double height, const QColor& colour = Paint::steel);

/// Close boards that lie on the parallelogram from `corner` and run along `run`, level or not.
void deck(Scene& scene, Point corner, Point run, Point across, const QColor& colour = Paint::timber);
/// A board on edge, standing on the line between two points.
void toeBoard(Scene& scene, Point from, Point to, const QColor& colour = Paint::timber);
/// `across` goes from one stile to the other.
void ladder(Scene& scene, Point foot, Point head, Point across, const QColor& colour = Paint::accent);

enum class Web { Ladder, Lattice };
/// A beam that hangs `depth` below its top chord.
void beam(Scene& scene, Line topChord, double depth, Web web, const QColor& colour = Paint::accent);

// Cladding, upright over the line between two points.

/// A row of brick guards.
void mesh(Scene& scene, Line foot, double height, const QColor& colour = Paint::brickGuard);
/// Netting and sheeting have one colour each in every picture.
void netting(Scene& scene, Line foot, double height);
/// Torn away towards `foot.to` if `cutAway`, to show the frame behind.
void sheeting(Scene& scene, Line foot, double height, bool cutAway);

} // namespace lorvane::kit
