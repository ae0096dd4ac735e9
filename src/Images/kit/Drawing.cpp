/*
 * Turns a recipe into a picture whose paint callback builds a fresh scene, fits it to the frame
 * and paints it. Solids go down first, then the notes over them, then the stamp. The scene is
 * measured in metres and the notes in picture units; `fittedPen` brings the two together by
 * searching for a scale at which both fit.
 */
#include "Images/kit/Drawing.h"

#include "Images/kit/Notes.h"
#include "Images/kit/Pen.h"

#include <QPainter>

#include <array>

namespace lorvane::kit {

namespace {

/// Round a picture, in picture units: room for the outlines.
constexpr double Margin = 4;
/// Printed, this is about the size of the text beside the diagram.
constexpr int SheetTextSize = 11;

QPointF flat(Point point)
{
    return {dot(point, ViewRight), dot(point, ViewDown)};
}

/// In metres, as seen.
QRectF extentOf(const Scene& scene)
{
    QPolygonF points;
    const auto include = [&](const auto& corners) {
        for (const Point corner : corners)
            points << flat(corner);
    };
    for (const Scene::Solid& solid : scene.solids()) {
        if (const auto* tube = std::get_if<Tube>(&solid)) {
            // Half the diameter along both page axes boxes in a tube's end whichever way the tube
            // runs.
            const Point corner = (ViewRight + ViewDown) * (tube->diameter / 2);
            include(std::array{tube->from - corner, tube->from + corner, tube->to - corner, tube->to + corner});
        } else {
            include(std::get<Face>(solid).corners);
        }
    }
    // Only a note's line counts here. Its lettering does not scale with the scene, so `boundsAt`
    // adds it.
    for (const Note& note : scene.notes())
        include(std::array{note.line.from, note.line.to});
    include(scene.keptInFrame());
    return points.boundingRect();
}

/// Notes keep their size while the rest shrinks to make room for them, so the scale is found in a few rounds.
Pen fittedPen(QPainter& painter, const Scene& scene, const QRectF& frame)
{
    const QRectF extent = extentOf(scene);
    std::vector<std::pair<QPointF, QRectF>> rooms;
    for (const Note& note : scene.notes())
        rooms.emplace_back(flat(between(note.line.from, note.line.to)), roomOf(note));
    const auto boundsAt = [&](double scale) {
        QRectF bounds(extent.topLeft() * scale, extent.size() * scale);
        for (const auto& [place, room] : rooms)
            bounds |= room.translated(place * scale);
        return bounds;
    };

    double scale = frame.width() / extent.width();
    for (int round = 0; round < 5; ++round) {
        const QRectF bounds = boundsAt(scale);
        // With an extent 9.8 wide, a frame 392 wide and labels that add 40 units to the width, the
        // scale goes from 40 to 36.3 and then 35.96, closing in on 35.92.
        scale *= std::min(frame.width() / bounds.width(), frame.height() / bounds.height());
    }
    // Centres scene and notes together, so a label on one side shifts the solids towards the
    // other.
    return {painter, scale, frame.center() - boundsAt(scale).center()};
}

void paintScene(QPainter& painter, const Scene& scene, const QRectF& frame)
{
    Pen pen = fittedPen(painter, scene, frame);
    pen.drawSolids(scene);
    for (const Note& note : scene.notes())
        paintNote(painter, note, {pen.onPage(note.line.from), pen.onPage(note.line.to)});
}

} // namespace

Picture drawing(QString name, QSizeF frame, Recipe recipe, Stamp stamp)
{
    return {std::move(name), frame, [frame, recipe = std::move(recipe), stamp](QPainter& painter) {
                Scene scene = stamp == Stamp::With ? Scene(SheetTextSize) : Scene();
                recipe(scene);
                const QRectF inside = QRectF({}, frame).adjusted(Margin, Margin, -Margin, -Margin);
                paintScene(painter, scene, inside);
                if (stamp == Stamp::With)
                    paintStamp(painter, frame, inside.bottomLeft());
            }};
}

} // namespace lorvane::kit
