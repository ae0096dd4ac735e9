#pragma once

#include "platform/Fonts.h"
#include "platform/Picture.h"

#include <QBrush>
#include <QPainterPath>

namespace lorvane::flat {

/// A path from the absolute commands M, L, H, V, Q, C and Z of SVG, with blanks between the numbers.
QPainterPath pathOf(const char* commands);

struct Lettering
{
    Typeface typeface = Typeface::helveticaBoldFont;
    double size = 16;
    QColor colour;
    /// Which part of the text stands at its anchor: left, centre or right.
    Qt::AlignmentFlag alignment = Qt::AlignLeft;

    double widthOf(const QString& words) const;
};

/// What the flat artwork is drawn with: filled shapes, round-ended lines and lettering.
class Canvas
{
public:
    explicit Canvas(QPainter& painter) : _painter(painter) {}

    void fill(const QPainterPath& path, const QBrush& brush) const;
    void fill(const char* commands, const QBrush& brush) const { fill(pathOf(commands), brush); }
    void stroke(const QPainterPath& path, QColor colour, double width) const;
    void stroke(const char* commands, QColor colour, double width) const { stroke(pathOf(commands), colour, width); }
    /// One pixel wide at every scale, and many times quicker than a stroke.
    void hairline(const QPainterPath& path, QColor colour) const;
    void line(QPointF from, QPointF to, QColor colour, double width) const;
    void box(const QRectF& rectangle, const QBrush& brush, double cornerRadius = 0) const;
    void disc(QPointF centre, double radius, const QBrush& brush) const;
    void ring(QPointF centre, double radius, QColor colour, double width) const;
    /// Drawn as outlines, so that a word mark is not found among the words of a PDF. The anchor is on the baseline.
    void text(QPointF anchor, const QString& words, const Lettering& lettering) const;
    /// As large as fits into `frame`.
    void picture(const Picture& picture, const QRectF& frame, Qt::Alignment alignment = Qt::AlignCenter) const;

    /// Draws about a new origin, scaled and turned clockwise.
    void placed(QPointF origin, double scale, double degrees, const std::function<void()>& draw) const;
    /// Draws a scene that may run over the edges of its rounded frame.
    void framed(const QRectF& frame, double cornerRadius, const std::function<void()>& draw) const;

private:
    QPainter& _painter;
};

Picture artwork(QString name, QSizeF size, std::function<void(const Canvas&)> draw);

/// From one colour at the height `top` to another at `bottom`.
QBrush fade(double top, QColor from, double bottom, QColor to);

} // namespace lorvane::flat
