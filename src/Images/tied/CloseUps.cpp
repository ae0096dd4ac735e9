// The question pictures that show one part of a scaffold, close to.

#include "Images/QuestionPictures.h"
#include "Images/kit/Components.h"
#include "Images/kit/Site.h"
#include "Images/tied/Tile.h"
#include "model/Enum/EnumData.h"

#include <array>

namespace lorvane::QuestionPictures {

using namespace kit;
using tied::tile;

namespace {

// Doubles as the step between the axes of two coupled tubes, so most positions below are multiples
// of it.
constexpr double D = TubeDiameter;

/// A piece of a standard that stands at `node`, coupled to a ledger `toLedger` from it.
void addStandard(Scene& scene, Point node, double toLedger, double below, double above)
{
    // `below` and `above` are both positive lengths from the node.
    scene.tube(node - Up * below, node + Up * above);
    // A negative `toLedger` puts the ledger on the side of smaller y, as the outer standards need.
    closeCoupler(scene, node, Up, node + Out * toLedger, Along);
}

/// The walls are drawn thicker than life, or the difference could not be seen.
void buildTubeMaterial(Scene& scene, TubeMaterialType material)
{
    const bool isThin = material == TubeMaterialType::Steel3_2mm355;
    // Shares of the diameter: 0.7 leaves a wall of 0.15 D and 0.86 one of 0.07 D. Any other
    // material takes the thicker wall.
    const double bore = isThin ? 0.86 : 0.7;
    const auto addTube = [&](Point end, const QColor& colour) {
        // The tube runs back from `end`, so its open end faces out of the façade, where the viewer
        // can see the bore.
        scene.add({.from = end - Out * (D * 3.6), .to = end, .colour = colour, .bore = bore});
    };
    const Point top{0, D * 0.1, D * 0.78};
    addTube(Along * (D * -0.46), Paint::steel);
    addTube(Along * (D * 0.46), Paint::steel);
    addTube(top, Paint::accent);
    // The labelled point moves outwards as the wall thins: 0.38 D above the axis for the thick
    // wall and 0.42 D for the thin one.
    scene.label(top + Up * (D * 0.45 * (1 + bore) / 2), isThin ? "3.2 mm wall" : "4.0 mm wall", {-20, -84});
    scene.label(Point{D * 0.9, -D * 2, -D * 0.1}, isThin ? "355 N/mm²" : "235 N/mm²", {10, 70});
}

/// A platform with no end guard rails and half its toe board, so that the boards can be counted.
void buildBoards(Scene& scene, ScaffoldType type, ScaffoldBoards boards)
{

    constexpr std::array Rails{0.6, 1.08};
    const int bays = type == ScaffoldType::TiedTower ? 1 : 2;
    const Point run = Along * (bays == 1 ? 1.7 : 2.3);
    // The standards stand at 0 and `width` with the ledgers D inside them, so the main boards
    // exactly fill the space from one ledger's axis to the other's.
    const double width = mainBoards(boards) * BoardWidth + 2 * D;
    const double inside = insideBoards(boards) * BoardWidth;

    // The wall moves back as inside boards are added, and keeps its distance from them.
    const double wallFace = -inside - 0.2;
    wall(scene, {-0.3, wallFace - 0.15, -0.55}, {run.x + 0.3, wallFace, 0.95});
    // One frame more than there are bays: two bays put frames at 0, 1.15 and 2.3 m.
    for (int frame = 0; frame <= bays; ++frame) {
        const Point inner = run * frame / bays;
        addStandard(scene, inner, D, 0.55, 1.2);
        addStandard(scene, inner + Out * width, -D, 0.55, 1.2);
        for (const double rail : Rails)
            coupler(scene, inner + Point{0, width, rail});
        // Rests on the ledgers, one D above them, and reaches inwards far enough to carry the
        // inside boards. The step of 1.5 D along the run clears the standard.
        member(scene, inner + Point{-1.5 * D, -inside + 0.03, D}, inner + Point{-1.5 * D, width, D});
    }
    // The two ledgers, then the two guard rails, which run along the outer side only.
    for (const Point start : {Out * D, Out * (width - D), Point{0, width - D, Rails[0]}, Point{0, width - D, Rails[1]}})
        member(scene, start, start + run);
    // The boards lie at 1.5 D, the top of the tubes that carry them, and the toe board starts from
    // their upper surface.
    toeBoard(scene, {0, width - 1.5 * D, 1.5 * D + BoardThickness},
             {run.x / 2, width - 1.5 * D, 1.5 * D + BoardThickness});

    const auto lay = [&](double from, int count, const QColor& colour, const QString& text) {
        constexpr double Joint = 0.012;
        const Point corner{-0.05, from, 1.5 * D};
        for (int board = 0; board < count; ++board) {
            // Each board is narrowed by the joint on both sides, which leaves a gap of 0.024 m to
            // the next one without changing the total width.
            const Point start = corner + Out * (board * BoardWidth + Joint);
            scene.box(start, start + run + Point{0.15, BoardWidth - 2 * Joint, BoardThickness}, colour);
        }
        const Point end = corner + run + Along * 0.4;
        scene.dimension({end, end + Out * (count * BoardWidth)}, text, {18, 19}, Paint::darkened(colour, 0.2));
    };
    lay(D, mainBoards(boards), Paint::lightened(Paint::accent, 0.15), QString::number(mainBoards(boards)));
    // Leaves a strip from -D to D free for the inner standards. With no inside boards the call is
    // skipped, or a "+0" would be written.
    if (insideBoards(boards) > 0)
        lay(-D - inside, insideBoards(boards), Paint::brace, QString("+%1").arg(insideBoards(boards)));

    // The widest platform sets the scale for all.
    scene.keepInFrame({-0.3, 5 * BoardWidth + 2 * D, 0});
    // These limits do not follow the number of boards, so a platform of more than five main boards
    // would need them widened.
    scene.keepInFrame({run.x + 0.75, -0.8, 0});
    scene.keepInFrame({-0.3, -0.8, 0.95});
    scene.keepInFrame({run.x, 5 * BoardWidth + 2 * D, -0.6});
}

void buildTransom(Scene& scene, TransomType type)
{
    constexpr double Width = 0.85;
    constexpr double Reach = 0.42;
    // The second value points from each standard to its ledger, so that both ledgers lie between
    // the standards.
    for (const auto& [out, inward] : {std::pair{0.0, D}, {Width, -D}}) {
        const Point node = Out * out;
        const Point ledger = node + Out * inward;
        scene.tube(ledger - Along * Reach, ledger + Along * Reach);
        if (type == TransomType::TubeAndfitting) {
            addStandard(scene, node, inward, Reach, Reach);
            // The transom is a separate tube here, so it gets its own coupler on the ledger, 3 D
            // along to clear the standard.
            const Point seat = ledger + Along * (3 * D);
            closeCoupler(scene, seat, Along, seat + Up * D, Out, Paint::darkened(Paint::accent, 0.3));
            continue;
        }
        // The unit's end clasps both the standard and the ledger.
        scene.tube(node - Up * Reach, node + Up * Reach);
        closeCoupler(scene, node, Up, ledger, Along, Paint::accent);
        scene.add({node + Up * (0.7 * D), node + Up * (2.6 * D), Paint::accent, 1.3 * D, Tube::Kind::Sleeve});
    }
    // The loose tube passes through the seats set above, at 3 D along and D up. The unit's beam is
    // centred on the standards instead, and stops 0.7 D short of their axes, just clear of the
    // sleeves of radius 0.65 D.
    if (type == TransomType::TubeAndfitting)
        member(scene, {3 * D, 0, D}, {3 * D, Width, D}, Paint::accent);
    else
        scene.box({-D / 2, 0.7 * D, 0.7 * D}, {D / 2, Width - 0.7 * D, 1.8 * D}, Paint::accent);
}

/// A tube from the standard at `node` to another that ring bolts hold to the wall.
void addTieTube(Scene& scene, Point node, const QColor& couplers)
{
    constexpr double StandOff = 1.7 * D;
    // One D beside the standard and one D below the node, so that the tube along the wall passes
    // under the tie tube and touches it. The wall's face must be at y = 0.
    const Point crossing{node.x + D, StandOff, node.z - D};
    scene.tube(crossing - Along * 0.28, crossing + Along * 0.34, Paint::accent);
    for (const double along : {-0.16, 0.22}) {
        const Point eye = crossing + Along * along;
        const Point washer = eye - Out * (StandOff - 0.008);
        // A disc 8 mm thick, flat on the wall.
        scene.add({eye - Out * StandOff, washer, Paint::steel, D, Tube::Kind::Solid});
        // The shank ends 0.6 D from the tube's axis, inside the ring of radius 0.7 D, so that the
        // two look joined.
        scene.add({washer, eye - Out * (D * 0.6), Paint::darkSteel, D * 0.35, Tube::Kind::Solid});
        scene.add({eye - Along * 0.009, eye + Along * 0.009, Paint::darkSteel, D * 1.4, Tube::Kind::Sleeve});
    }
    // Starts just off the wall and runs 0.2 m past the standard, touching its side.
    scene.tube({crossing.x, 0.02, node.z}, node + Point{D, 0.2, 0}, Paint::accent);
    closeCoupler(scene, crossing, Along, crossing + Up * D, Out, couplers);
    closeCoupler(scene, node, Up, node + Along * D, Out, couplers);
}

/// Grade 1 has the stronger couplers of class B, and grade 2 is two ties together.
void buildTie(Scene& scene, int grade)
{
    constexpr std::array Duties{"up to 6.1 kN", "up to 9.1 kN", "up to 12.2 kN"};
    constexpr Point Node{-D, 0.72, 0};
    wall(scene, {-0.42, -0.1, -0.42}, {0.46, 0, 0.36});
    scene.tube(Node - Up * 0.36, Node + Up * 0.6);
    // Grade 2 draws the whole tie twice, 0.28 m apart in height.
    for (const double rise : grade == 2 ? std::vector{-0.08, 0.2} : std::vector{0.04})
        addTieTube(scene, Node + Up * rise, grade == 1 ? Paint::brace : Paint::darkSteel);
    // One arrow more than the grade, 0.1 m apart and pointing away from the wall, so the load can
    // be read at a glance.
    for (int arrow = 0; arrow <= grade; ++arrow) {
        const Point tail{0.26 + arrow * 0.1, 0.36, -0.2};
        scene.arrow({tail, tail + Out * 0.34});
    }
    // `at` throws for a grade outside 0 to 2; the caller clamps it first.
    scene.label({0.46, 0.26, -0.48}, Duties.at(grade), {}, Paint::accent);
}

} // namespace

Picture tubeMaterial(TubeMaterialType tube)
{
    // The builder is handed over with its arguments, which must match its parameters after the
    // scene.
    return tile("tubeMaterial", buildTubeMaterial, tube);
}

Picture boards(ScaffoldType type, ScaffoldBoards boards)
{
    return tile("boards", buildBoards, type, boards);
}

Picture transom(TransomType transom)
{
    return tile("transom", buildTransom, transom);
}

Picture tie(TieDutyClassification duty)
{
    // Counts from the standard duty, so the three duties must stay in rising order and next to
    // each other in the enumeration. Anything before them is drawn as grade 0 and anything after
    // them as grade 2.
    const int grade = static_cast<int>(duty) - static_cast<int>(TieDutyClassification::StandardDutyClassA);
    return tile("tie", buildTie, std::clamp(grade, 0, 2));
}

} // namespace lorvane::QuestionPictures
