/*
 * Builds the surroundings of a scaffold from a scene's boxes, panels and flat cutouts: ground,
 * brick walls with openings, people and loads. Brick joints are marks added to faces that the
 * scene already holds, laid out from the face's bottom edge and height. People and buckets are
 * stacks of cutouts sharing one foot point, so they lie in one plane and the order of the calls
 * decides what covers what. For the same reason an opening must be added after its wall.
 */
#include "Images/kit/Site.h"

#include "Images/kit/Components.h"

#include <algorithm>
#include <numbers>

namespace lorvane::kit {

namespace {

/// Larger than life, so that they can be made out.
constexpr double BrickLength = 0.3;
constexpr double CourseHeight = 0.11;
constexpr double FullyBondedUpTo = 9; ///< m²

/// Stretcher bond over a rectangle of an upright face.
void addBond(Face& face, Point corner, Point run, double height)
{
    // Rounded to whole courses and bricks, so that the pattern ends flush with the face: 1 m gives
    // 9 courses of 0.111 m. The minimum of 1 keeps the divisions below valid on a very low or
    // short face.
    const int courses = std::max(1, static_cast<int>(std::lround(height / CourseHeight)));
    const int halves = 2 * std::max(1, static_cast<int>(std::lround(length(run) / BrickLength)));
    const Point course = Up * (height / courses);
    std::ranges::copy(strips(corner, run, Up * height, courses), std::back_inserter(face.marks));
    for (int row = 0; row < courses; ++row) {
        // Upright joints fall on odd halves in even rows and on even halves in odd rows, which
        // shifts each course by half a brick. Neither end of the face gets a joint, since its edge
        // is there already.
        for (int half = 1 + row % 2; half < halves; half += 2) {
            const Point foot = corner + run * half / halves + course * row;
            face.marks.push_back({foot, foot + course});
        }
    }
}

/// Seven bricks in three courses, as a draughtsman hints at a wall.
void addPatch(Face& face, Point corner, Point direction)
{
    const auto at = [&](double bricks, int row) {
        return corner + direction * (bricks * BrickLength) + Up * (row * CourseHeight);
    };
    for (int row = 0; row <= 3; ++row) {
        // The top and bottom lines are 2 bricks long and the two between them 3, so the courses
        // hold 2, 3 and 2 bricks.
        const double inset = row % 3 == 0 ? 0.5 : 0;
        face.marks.push_back({at(inset, row), at(3 - inset, row)});
    }
    for (int row = 0; row < 3; ++row) {
        // Joints stand at 0.5, 1.5 and 2.5 bricks in the outer courses and at 0, 1, 2 and 3 in the
        // middle one.
        for (int half = 1 - row % 2; half <= 6; half += 2)
            face.marks.push_back({at(half / 2.0, row), at(half / 2.0, row + 1)});
    }
}

/// The bottom edge and the height of an upright rectangle.
std::pair<Line, double> elevationOf(const Face& face)
{
    const auto [low, high] = std::ranges::minmax(face.corners, {}, &Point::z);
    // Left and right are as the viewer sees them, so on the end of a box the line runs towards
    // smaller y. These are copies, and levelling them leaves the face's corners alone.
    auto [left, right] = std::ranges::minmax(face.corners, {}, [](Point point) { return dot(point, ViewRight); });
    left.z = right.z = low.z;
    return {{left, right}, high.z - low.z};
}

// Starts at the right of the centre. With y up, half a turn goes over the top and minus half a
// turn goes underneath; both end points are included.
QPolygonF arc(QPointF centre, double radius, double turns)
{
    constexpr int Steps = 12;
    QPolygonF points;
    for (int step = 0; step <= Steps; ++step) {
        const double angle = 2 * std::numbers::pi * turns * step / Steps;
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return points;
}

/// A whole outline from its right half.
QPolygonF mirrored(const QList<QPointF>& half)
{
    QPolygonF whole(half);
    // The left half is added in reverse, so that the outline carries on from where the right half
    // stopped instead of crossing itself.
    std::for_each(half.rbegin(), half.rend(), [&](QPointF point) { whole << QPointF(-point.x(), point.y()); });
    return whole;
}

// Painted from back to front: the coat comes after the trousers, hands and neck to cover the
// waist, the wrists and the collar, and the head comes last, over the neck.
void person(Scene& scene, Point feet, const QColor& coat)
{
    constexpr QColor Trousers{0x37, 0x44, 0x66};
    constexpr QColor Skin{0xE9, 0xB9, 0x96};
    const auto part = [&](const QPolygonF& outline, const QColor& colour) { scene.cutout(feet, outline, colour); };
    part(mirrored({{0, 0.8}, {0.035, 0.45}, {0.05, 0.08}, {0.155, 0.08}, {0.17, 0.5}, {0.175, 0.98}}), Trousers);
    for (const double side : {-1.0, 1.0}) {
        part(
            QList<QPointF>{
                {side * 0.045, 0}, {side * 0.215, 0}, {side * 0.21, 0.05}, {side * 0.15, 0.11}, {side * 0.05, 0.11}},
            Paint::ink);
        part(arc({side * 0.265, 0.83}, 0.048, 1), Skin);
    }
    part(mirrored({{0.045, 1.46}, {0.045, 1.58}}), Skin);
    part(mirrored({{0.175, 0.92},
                   {0.175, 1.27},
                   {0.205, 1.12},
                   {0.222, 0.87},
                   {0.305, 0.87},
                   {0.295, 1.15},
                   {0.255, 1.41},
                   {0.2, 1.475},
                   {0.06, 1.51}}),
         coat);
    part(arc({0, 1.64}, 0.103, 1), Skin);
}

} // namespace

Box ground(Scene& scene, Point corner, Point opposite, const QColor& colour)
{
    // The slab is 1.2% as thick as its diagonal is long: 3 m by 4 m gives 0.06 m. Only the far
    // corner is lowered, so the top stays at the height of `corner`.
    const double thickness = 0.012 * length(opposite - corner);
    const Box slab = scene.box(corner, opposite - Up * thickness, colour);
    slab.top.edge = slab.front.edge = slab.end.edge = Paint::darkened(colour, 0.3);
    return slab;
}

void brickwork(Face& face)
{
    const auto [foot, height] = elevationOf(face);
    const Point run = foot.to - foot.from;
    face.markColour = Paint::mixed(face.fill, Paint::darkened(Paint::brick, 0.3), 0.3);
    // Small faces get the full bond; 3 m by 3 m is the largest square that does.
    if (length(run) * height <= FullyBondedUpTo)
        return addBond(face, foot.from, run, height);

    // Cells are at least 1.3 m, and a tall face has no more than 8 rows. A face 10 m by 6 m gets 4
    // rows of 7 cells, with patches in every other cell like a chessboard. A face lower than one
    // cell gets none.
    const double spacing = std::max(1.3, height / 8);
    const int rows = static_cast<int>(height / spacing);
    const int columns = static_cast<int>(length(run) / spacing);
    for (int row = 0; row < rows; ++row) {
        for (int column = row % 2; column < columns; column += 2) {
            const Point centre = foot.from + run * (column + 0.5) / columns + Up * (height * (row + 0.5) / rows);
            addPatch(face, centre - unit(run) * (1.5 * BrickLength), unit(run));
        }
    }
}

Box wall(Scene& scene, Point corner, Point opposite, const QColor& colour)
{
    const Box box = scene.box(corner, opposite, colour);
    box.top.edge = box.front.edge = box.end.edge = Paint::darkened(colour, 0.38);
    brickwork(box.front);
    // The end of a wall up to 0.6 m thick stays plain.
    if (std::abs(opposite.y - corner.y) > 2 * BrickLength)
        brickwork(box.end);
    return box;
}

void opening(Scene& scene, Point corner, double width, double height, const QColor& inside)
{
    // The back of the reveal, as it is seen in the plane of the wall.
    constexpr double Depth = 0.22;
    // Shifts a point 0.22 m behind the wall along the line of sight until it meets the wall's
    // plane: about 0.154 m along, 0 out and 0.109 m up. All three faces can then lie flat on the
    // wall and still look deep.
    constexpr Point Recess = TowardsViewer * (Depth / TowardsViewer.y) - Out * Depth;
    const Point head = corner + Up * height;
    const Point farSide = corner + Along * width;
    // Only the left side and the sill of the reveal can be seen from this viewpoint. The inside
    // fills what they leave, so the hole must be wider and higher than that shift.
    scene.face({corner, corner + Recess, head + Along * Recess.x, head}, lit(Paint::wall, Along));
    scene.face({corner, farSide, farSide + Up * Recess.z, corner + Recess}, lit(Paint::wall, Up));
    scene.panel(corner + Recess, Along * (width - Recess.x), Up * (height - Recess.z), inside);
}

void worker(Scene& scene, Point feet)
{
    constexpr QColor Sleeves{0x4A, 0x5C, 0x8C};
    constexpr QColor Vest{0xE3, 0xEE, 0x2E};
    person(scene, feet, Sleeves);
    scene.cutout(feet, mirrored({{0.18, 0.92}, {0.175, 1.28}, {0.15, 1.49}, {0.07, 1.51}, {0, 1.38}}), Vest);
    scene.cutout(feet, mirrored({{0.175, 1.08}, {0.175, 1.14}}), Paint::white);
    QPolygonF helmet = arc({0, 1.69}, 0.118, 0.5);
    // The brim closes the half circle below. The crown reaches 1.69 + 0.118 m, about 1.8 m.
    helmet << QPointF(-0.15, 1.665) << QPointF(0.15, 1.665);
    scene.cutout(feet, helmet, Paint::white);
}

void passerBy(Scene& scene, Point feet)
{
    constexpr QColor Coat{0x3E, 0x9C, 0x9A};
    constexpr QColor Hair{0x5A, 0x40, 0x30};
    person(scene, feet, Coat);
    scene.cutout(feet, arc({0, 1.665}, 0.108, 0.5), Hair);
}

void brickStack(Scene& scene, Point at, int bricksLong, int courses, const QColor& colour)
{
    const Point half{bricksLong * BrickLength / 2, BrickLength / 2, 0};
    const Box stack = scene.box(at - half, at + half + Up * (courses * CourseHeight), colour);
    for (Face* side : {&stack.front, &stack.end}) {
        const auto [foot, height] = elevationOf(*side);
        // Calls the bond directly, so that a stack shows all its bricks however large it is.
        addBond(*side, foot.from, foot.to - foot.from, height);
        side->markColour = Paint::darkened(colour, 0.55);
    }
    // The first corner of a box's top is the one nearest the viewer, hence the negative steps back
    // across the stack.
    stack.top.marks = strips(stack.top.corners.front(), Out * -BrickLength, Along * (-2 * half.x), bricksLong);
}

void pallet(Scene& scene, Point at, const QColor& colour)
{
    constexpr Point Half{0.5, 0.36, 0};
    constexpr double Bearer = 0.09;
    for (const double along : {-0.44, 0.0, 0.44})
        scene.box(at + Point{along - 0.05, -Half.y, 0}, at + Point{along + 0.05, Half.y, Bearer}, Paint::soleBoard);
    scene.box(at - Half + Up * Bearer, at + Half + Up * (Bearer + 0.03), Paint::soleBoard);
    // Each stack is 0.3 m deep and stands 0.15 m off the middle, so the two touch without passing
    // through each other.
    for (const double out : {-0.5, 0.5})
        brickStack(scene, at + Point{0, out * BrickLength, Bearer + 0.03}, 3, 6, colour);
}

void bucket(Scene& scene, Point at, const QColor& colour)
{
    const auto rim = [](double height, double radius, double turns) {
        QPolygonF points = arc({}, radius, turns);
        for (QPointF& point : points)
            point.setY(height + point.y() * 0.4);
        return points;
    };
    QPolygonF body = rim(0.06, 0.13, -0.5);
    body << QPointF(-0.17, 0.36) << QPointF(0.17, 0.36);
    scene.cutout(at, body, colour);
    // Comes after the body, to cover its straight top edge with the dark mouth.
    scene.cutout(at, rim(0.36, 0.17, 1), Paint::darkened(colour, 0.45));
    QPolygonF handle = arc({0, 0.36}, 0.17, 0.5);
    // Going back along the inner arc makes a band 0.01 m wide.
    std::ranges::reverse_copy(arc({0, 0.36}, 0.16, 0.5), std::back_inserter(handle));
    scene.cutout(at, handle, Paint::darkSteel);
}

} // namespace lorvane::kit
