#pragma once

#include "platform/Picture.h"
#include "skins/ContainerSkins.h"
#include "skins/TextStyle.h"

#include <QWidget>

#include <vector>

namespace lorvane {

struct TextLook
{
    TextStyle style;
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
    QColor colour = colourOf(style);
};

/// Paints many texts, pictures and boxes as one widget, and only those in view: a long sheet has a thousand of them.
/// Every text is plain text.
class SheetCanvas : public QWidget
{
public:
    explicit SheetCanvas(QWidget* parent);
    ~SheetCanvas() override;

    /// Where each text starts, in the order added. The same text has the same index at every width.
    std::vector<int> textTops() const;

protected:
    /// Replaces the contents with what `addContents` adds.
    void compose(const std::function<void()>& addContents);

    /// Returns the y at which the text ends. An empty text takes no room; one that is not shown does.
    int addText(const QString& text, const TextLook& look, QPoint topLeft, int width, bool isShown = true);
    /// The bullet stands in a margin at the left of the text, within `width`.
    int addBulletedText(const QString& bullet, TextStyle bulletStyle, const QString& text, const TextLook& look,
                        QPoint topLeft, int width);

    void addPicture(const Picture& picture, const QRectF& frame);
    /// Boxes lie behind everything else.
    void addBox(const ContainerSkin& skin, const QRect& bounds);

    static int heightOf(const QString& text, const TextLook& look, int width);

    void paintEvent(QPaintEvent* event) override;

private:
    struct Text;

    std::vector<Text> _texts;
    std::vector<std::pair<Picture, QRectF>> _pictures;
    std::vector<std::pair<ContainerSkin, QRect>> _boxes;
};

} // namespace lorvane
