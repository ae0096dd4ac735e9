/*
 * Draws the application's icon, the round buttons and the small icons, each on a square of 48
 * units. Each function hands icon() a name and a drawing function, and gets back a picture that is
 * painted on demand. Later shapes cover earlier ones, so the order of calls within an icon
 * matters. The two scroll buttons share one arrow, turned to its direction.
 */
#include "Images/ShellPictures.h"
#include "Images/flat/Canvas.h"
#include "Images/flat/Inks.h"

#include <array>

namespace lorvane::ShellPictures {

using namespace flat;

namespace {

constexpr QRectF IconFrame{0, 0, 48, 48};
constexpr QPointF Centre = IconFrame.center();
constexpr double BarIconLine = 3.2;

Picture icon(const QString& name, std::function<void(const Canvas&)> draw)
{
    return artwork("ShellPictures/" + name, IconFrame.size(), std::move(draw));
}

Picture arrowButton(const QString& name, Qt::ArrowType direction, QColor ground, QColor arrow)
{
    struct Heading
    {
        const char* name;
        double degrees;
    };
    // In the order of Qt::ArrowType.
    constexpr std::array<Heading, 5> headings{{{"", 0}, {"Up", 0}, {"Down", 180}, {"Left", 270}, {"Right", 90}}};
    // `NoArrow` has the value 0, so it takes the first row: an arrow pointing up, with nothing
    // added to the name.
    const Heading heading = headings.at(direction);

    return icon(name + heading.name, [=](const Canvas& canvas) {
        canvas.disc(Centre, 22, ground);
        // The arrow is drawn about the origin and points up. Turned by 90 degrees clockwise, its
        // tip moves from (0, -5.5) to (5.5, 0), which is right.
        canvas.placed(Centre, 1, heading.degrees, [&] { canvas.stroke("M-9 3.5 L0 -5.5 L9 3.5", arrow, 3.6); });
    });
}

} // namespace

Picture applicationIcon()
{
    // A bay of scaffold whose brace is a tick.
    return icon("applicationIcon", [](const Canvas& canvas) {
        canvas.box(IconFrame.adjusted(1, 1, -1, -1), fade(0, Ink::blue.lighter(118), 48, Ink::navy), 10.5);
        canvas.stroke("M8.5 14 H39.5 M8.5 34.5 H39.5", Ink::paleBlue, 2.2);
        canvas.stroke("M13 8.5 V40 M35 8.5 V40", Ink::white, 2.4);
        canvas.stroke("M10.2 40.4 H15.8 M32.2 40.4 H37.8", Ink::white, 1.6);
        // The first point names its type because the list takes its own from it. Each box is
        // centred on a crossing, 2.1 to either side, and hides the lines beneath.
        for (const QPointF node : {QPointF(13, 14), {35, 14}, {13, 34.5}, {35, 34.5}})
            canvas.box({node - QPointF(2.1, 2.1), QSizeF(4.2, 4.2)}, Ink::white, 1.1);
        canvas.stroke("M17.8 24.8 L22.2 29.2 L30.4 19.2", Ink::amber, 3.6);
    });
}

Picture socialNetworkIcon()
{
    return icon("socialNetworkIcon", [](const Canvas& canvas) {
        canvas.disc(Centre, 23, Ink::blue);
        canvas.disc({31, 19.5}, 4, Ink::paleBlue);
        canvas.fill("M24 33 C24 22.5 38.5 22.5 38.5 33 Z", Ink::paleBlue);
        canvas.disc({20, 17.5}, 5.2, Ink::white);
        // A line in the ground's colour around the front figure parts it from the one behind. The
        // white fill then covers the inner half, which leaves a gap of 1.3.
        canvas.stroke("M10.5 34.5 C10.5 21.5 29.5 21.5 29.5 34.5", Ink::blue, 2.6);
        canvas.fill("M10.5 34.5 C10.5 21.5 29.5 21.5 29.5 34.5 Z", Ink::white);
    });
}

Picture shortMessageIcon()
{
    return icon("shortMessageIcon", [](const Canvas& canvas) {
        canvas.disc(Centre, 23, Ink::blue);
        canvas.box({11, 14, 26, 18}, Ink::white, 5);
        // The tail starts at 30, inside the bubble that ends at 14 + 18 = 32, so no seam shows.
        canvas.fill("M16.5 30 V37.5 L25 30 Z", Ink::white);
        for (const double x : {17.5, 24.0, 30.5})
            canvas.disc({x, 23}, 1.9, Ink::blue);
    });
}

Picture videoIcon()
{
    return icon("videoIcon", [](const Canvas& canvas) {
        canvas.disc(Centre, 23, Ink::blue);
        canvas.box({10.5, 16, 20, 16}, Ink::white, 3.5);
        // Starts 1.5 to the right of the body, which ends at 10.5 + 20 = 30.5.
        canvas.fill("M32 22 L38.5 17.5 V30.5 L32 26 Z", Ink::white);
    });
}

Picture backIcon()
{
    return icon("backIcon", [](const Canvas& canvas) {
        canvas.stroke("M39 24 H10 M22 11.5 L9.5 24 L22 36.5", Ink::white, BarIconLine);
    });
}

Picture homeIcon()
{
    return icon("homeIcon", [](const Canvas& canvas) {
        // One path holds the roof and the walls, and the walls' line goes up and over to leave the
        // doorway.
        canvas.stroke("M7.5 24 L24 9 L40.5 24 M12 20.5 V38.5 H20 V28.5 H28 V38.5 H36 V20.5", Ink::white, BarIconLine);
    });
}

Picture aboutIcon()
{
    return icon("aboutIcon", [](const Canvas& canvas) {
        canvas.ring(Centre, 16.5, Ink::white, BarIconLine);
        canvas.disc({24, 16.2}, 2.3, Ink::white);
        // The round end reaches 1.8 above 23, to 21.2, which still clears the dot's lower edge at
        // 18.5.
        canvas.line({24, 23}, {24, 32.5}, Ink::white, 3.6);
    });
}

Picture scrollButton(Qt::ArrowType direction)
{
    return arrowButton("scrollButton", direction, Ink::blue, Ink::white);
}

Picture greyScrollButton(Qt::ArrowType direction)
{
    return arrowButton("greyScrollButton", direction, Colours::backColour4, Ink::slate);
}

} // namespace lorvane::ShellPictures
