#pragma once

#include "Images/kit/DepthOrder.h"
#include "Images/kit/Scene.h"

#include <QPointF>

class QPainter;

namespace lorvane::kit {

/// Draws solids on the page, at one scale, in the line weights that all drawings share.
class Pen
{
public:
    /// `scale` is in picture units per metre, and `origin` is where the scene's origin falls.
    Pen(QPainter& painter, double scale, QPointF origin);

    QPointF onPage(Point point) const;
    /// So that near ones hide far ones.
    void drawSolids(const Scene& scene);

private:
    Silhouette silhouette(const Tube& tube) const;
    Silhouette silhouette(const Face& face) const;
    void draw(const Tube& tube, Span span);
    void draw(const Face& face, Span);
    Point placed(Point point) const;
    double bodyWidth(const Tube& tube) const;
    void stroke(QPointF from, QPointF to, const QColor& colour, double width);
    void drawSlender(const Tube& tube, Span span);
    void drawStout(const Tube& tube, Span span);

    QPainter& _painter;
    double _scale;
    QPointF _origin;
    double _outline; ///< The weight of a tube's outline.
    double _seam;    ///< How far the pieces of a cut tube overlap, so that no seam shows.
};

} // namespace lorvane::kit
