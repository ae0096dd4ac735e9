/*
 * Draws birdcage scaffolds, which fill a rectangle of bays, for several question pictures and for
 * the data sheets. One aggregate holds the number of lifts, the boarding, the plan and the bracing
 * in each direction. The picture functions differ mainly in which of those fields they set before
 * they call its `build`. A room made from the same plan and height then supplies the floor and
 * walls, so ties and butted tubes start from nodes that exist in the scaffold. The free functions
 * between the two combine scaffold, room and loads into whole scenes.
 */
#include "Images/PictureName.h"
#include "Images/QuestionPictures.h"
#include "Images/SheetPictures.h"
#include "Images/kit/Drawing.h"
#include "Images/kit/Site.h"
#include "Images/untied/GridScaffold.h"
#include "Images/untied/Room.h"
#include "Images/untied/Untied.h"
#include "model/Enum/EnumData.h"

namespace lorvane {

using namespace kit;

namespace {

constexpr double Lift = GridScaffold::LiftHeight;

/// How a birdcage is braced in one direction.
struct Bracing
{
    /// One line to the full height where it stands free; a zigzag up one bay where walls hold it.
    bool isContinuous = true;
    QColor colour = Paint::brace;

    /// The grid line that the bracing has reached at a lift.
    int lineAt(int lift) const { return isContinuous ? lift : lift % 2; }
};

// Both directions use this when walls hold them: lineAt gives 0, 1, 0, 1 for successive lifts, so
// the brace returns within the first bay.
constexpr Bracing Restrained{.isContinuous = false};

/// Perimeter bays that are boarded are narrower than the rest.
GridScaffold planFor(PerimeterBoardingType boarding)
{
    // This plan has 1.2 m bays round the outside and 1.7 m bays within, so the perimeter that
    // boardLowerLift boards is one narrow bay deep.
    if (boarding == PerimeterBoardingType::TopLiftAndPerimeterBoarded)
        return {{0, 1.2, 2.9, 4.6, 5.8}, {0, 1.2, 2.9, 4.1}};
    return {{0, 1.7, 3.4, 5.1, 6.8}, {0, 1.7, 3.4, 5.1}};
}

// An aggregate filled with designated initialisers, so the order of its fields matters: callers
// must name them in this order, and a later default may read an earlier field.
struct Birdcage
{
    double top() const { return lifts * Lift; }
    Point onTop(double x, double y) const { return {x, y, top() + GridScaffold::Platform}; }

    /// With its walls this far from the standards.
    Room room(double clear) const
    {
        // The height adds 1.7 m above the top lift, so the walls rise past the platform.
        return {{-clear, -clear}, {plan.xs.back() + clear, plan.ys.back() + clear, top() + 1.7}};
    }

    void build(Scene& scene) const;
    void boardLowerLift(Scene& scene, double level) const;
    void brace(Scene& scene) const;
    /// The nodes of the top lift, at alternate bays, on the side that faces this way.
    Polygon restraintsTowards(Point direction) const;

    int lifts = 2;
    PerimeterBoardingType boarding = PerimeterBoardingType::TopLiftBoarded;
    // Worked out from the boarding declared just above it, so setting only the boarding also
    // selects the matching bays. Moving it before that field would read the boarding before it is
    // set.
    GridScaffold plan = planFor(boarding);
    Bracing along;
    Bracing across;
    QColor boards = Paint::timber;
};

void Birdcage::build(Scene& scene) const
{
    plan.standards(scene, top());
    for (int lift = 1; lift <= lifts; ++lift) {
        plan.frame(scene, {plan.all()}, lift * Lift);
        // The top lift is left out here because it is boarded in full after the loop.
        if (lift < lifts)
            boardLowerLift(scene, lift * Lift);
    }
    plan.boards(scene, plan.all(), top(), boards);
    plan.edgeProtection(scene, {plan.all()}, top());
    brace(scene);
}

void Birdcage::boardLowerLift(Scene& scene, double level) const
{
    // With only the top lift boarded, a lower lift gets one rail and no boards.
    if (boarding == PerimeterBoardingType::TopLiftBoarded)
        return plan.singleGuardRail(scene, {plan.all()}, level);

    const auto [left, back, right, front] = plan.all();
    // Four strips one bay deep that meet without overlapping: on a 4 by 3 plan, two full rows of 4
    // bays and two single bays at the ends of the middle row, which leaves 2 bays open inside.
    const Area perimeter{{left, back, right, back + 1},
                         {left, front - 1, right, front},
                         {left, back + 1, left + 1, front - 1},
                         {right - 1, back + 1, right, front - 1}};
    for (const Bays bays : perimeter)
        plan.boards(scene, bays, level, boards);
    // The four strips go in as one area, so that rails run round the outside and the opening but
    // not along the seams between strips.
    plan.edgeProtection(scene, perimeter, level);
}

void Birdcage::brace(Scene& scene) const
{
    const auto [left, back, right, front] = plan.all();
    for (int lift = 0; lift < lifts; ++lift) {
        const double low = lift * Lift;
        for (int j = back; j <= front; ++j) {
            GridScaffold::braceBetween(scene, plan.node(along.lineAt(lift), j, low),
                                       plan.node(along.lineAt(lift + 1), j, low + Lift), along.colour);
        }
        for (int i = left; i <= right; ++i) {
            GridScaffold::braceBetween(scene, plan.node(i, across.lineAt(lift), low),
                                       plan.node(i, across.lineAt(lift + 1), low + Lift), across.colour);
        }
    }
}

Polygon Birdcage::restraintsTowards(Point direction) const
{
    const auto [left, back, right, front] = plan.all();
    if (direction.y != 0) {
        const int j = direction.y > 0 ? front : back;
        return {plan.node(left, j, top()), plan.node(right / 2, j, top()), plan.node(right, j, top())};
    }
    const int i = direction.x > 0 ? right : left;
    return {plan.node(i, back, top()), plan.node(i, back + 2, top()), plan.node(i, front, top())};
}

// Besides the tube to the wall, each node gets a cross where it meets the wall, which buttAllRound
// leaves out.
void tie(Scene& scene, const Birdcage& birdcage, const Room& room, Point direction)
{
    for (const Point node : birdcage.restraintsTowards(direction)) {
        room.butt(scene, node, direction);
        scene.tieCross(room.onWall(node, direction));
    }
}

void buttAllRound(Scene& scene, const Birdcage& birdcage, const Room& room)
{
    room.backWall(scene);
    room.leftWall(scene);
    room.nearWalls(scene);
    for (const Point direction : {Along, -Along, Out, -Out}) {
        for (const Point node : birdcage.restraintsTowards(direction))
            room.butt(scene, node, direction);
    }
}

void buildOnFloor(Scene& scene, const Birdcage& birdcage)
{
    birdcage.build(scene);
    birdcage.room(0.4).floor(scene);
}

void buildInHall(Scene& scene, const Birdcage& birdcage)
{
    birdcage.build(scene);
    // The room starts with 0.4 m all round, then only its back left corner moves out to 1.1 m,
    // where the two walls are drawn.
    Room hall = birdcage.room(0.4);
    hall.corner = {-1.1, -1.1};
    hall.floor(scene);
    hall.backWall(scene);
    hall.leftWall(scene);
}

void stabilise(Scene& scene, StabilisationMethodType method)
{
    using enum StabilisationMethodType;
    constexpr Bracing free{.colour = Paint::accent};
    // The braces run unbroken, in the accent colour, only in a direction that no wall restrains.
    // Standing free in one direction therefore leaves them continuous along and zigzag across,
    // where the ties to the back wall hold it.
    const Birdcage birdcage{.along = method == Tied || method == SecurelyButted ? Restrained : free,
                            .across = method == FreeStanding ? free : Restrained};
    const Room room = birdcage.room(1);
    birdcage.build(scene);
    room.floor(scene);
    // This is the top of the back left corner of the room. It is passed on even when no wall is
    // drawn, so every method hands over the same point.
    scene.keepInFrame(room.corner + Up * room.opposite.z);

    if (method == SecurelyButted)
        buttAllRound(scene, birdcage, room);
    // A tied birdcage passes this test and the next, so it is tied to the back and the left; one
    // free in one direction is tied to the back alone.
    if (method == Tied || method == FreeStandingInOneDirection) {
        room.backWall(scene);
        tie(scene, birdcage, room, -Out);
    }
    if (method == Tied) {
        room.leftWall(scene);
        tie(scene, birdcage, room, -Along);
    }
}

void load(Scene& scene, ScaffoldUsage usage)
{
    // Setting the plan bypasses planFor. With a single lift there is no lower lift to board.
    const Birdcage birdcage{.lifts = 1, .plan = {{0, 1.7, 3.4, 5.1}, {0, 1.7, 3.4}}};
    buildOnFloor(scene, birdcage);
    worker(scene, birdcage.onTop(1.9, 1.9));
    bucket(scene, birdcage.onTop(2.6, 1.9));
    // The loads add up: a class of 3 also passes this test, so its picture shows both workers, the
    // bucket, the bricks and the pallets.
    if (LoadClass(usage) >= 2) {
        worker(scene, birdcage.onTop(4.3, 0.7));
        brickStack(scene, birdcage.onTop(2.7, 0.6), 3, 4, Paint::accent);
    }
    if (LoadClass(usage) >= 3) {
        // Spelling out the first pair fixes the element type, which lets the others be bare
        // braces.
        for (const auto& [x, y] : {std::pair{0.8, 0.6}, {0.8, 2.4}, {4.1, 2.1}})
            pallet(scene, birdcage.onTop(x, y), Paint::accent);
    }
}

} // namespace

void kit::typicalBirdcage(Scene& scene)
{
    const Birdcage birdcage;
    buildInHall(scene, birdcage);
    worker(scene, birdcage.onTop(3.6, 2.4));
}

Picture QuestionPictures::birdcageLoad(ScaffoldUsage usage)
{
    return drawing("QuestionPictures/birdcageLoad" + keyOf(usage), TileFrame,
                   [usage](Scene& scene) { load(scene, usage); });
}

Picture QuestionPictures::birdcageBoarding(PerimeterBoardingType boarding)
{
    return drawing("QuestionPictures/birdcageBoarding" + keyOf(boarding), TileFrame, [boarding](Scene& scene) {
        buildOnFloor(scene, {.lifts = 3, .boarding = boarding, .boards = Paint::accent});
    });
}

Picture QuestionPictures::birdcageStabilisation(StabilisationMethodType method)
{
    return drawing("QuestionPictures/birdcageStabilisation" + keyOf(method), TileFrame,
                   [method](Scene& scene) { stabilise(scene, method); });
}

Picture SheetPictures::birdcage(PerimeterBoardingType boarding, bool tiedOrButted)
{
    const QString name = QString("SheetPictures/Birdcage_%1_%2_Image")
                             .arg(boarding == PerimeterBoardingType::TopLiftBoarded ? "TopLiftBoarded" : "PerimBoarded",
                                  tiedOrButted ? "TiedOrButted" : "FreeStanding");
    const auto recipe = [=](Scene& scene) {
        // The default bracing is continuous both ways, as nothing restrains this birdcage; the
        // other branch uses zigzags and butts all four sides.
        if (!tiedOrButted)
            return buildInHall(scene, {.lifts = 3, .boarding = boarding});

        const Birdcage birdcage{.lifts = 3, .boarding = boarding, .along = Restrained, .across = Restrained};
        const Room room = birdcage.room(0.8);
        birdcage.build(scene);
        room.floor(scene);
        buttAllRound(scene, birdcage, room);
    };
    return drawing(name, SheetFrame, recipe, Stamp::With);
}

} // namespace lorvane
