#pragma once

#include "skins/ControlState.h"
#include "skins/TextStyle.h"
#include "skins/Theme.h"

#include <QRect>

namespace lorvane {

/// The look of a push button: a body with a caption on it.
struct PushButtonSkin
{
    QSize sizeFor(const QString& caption) const;
    void paint(QPainter& painter, const QRect& bounds, const QString& caption, ControlState state) const;

    /// The way that the body points; a rectangle points nowhere.
    Qt::ArrowType points = Qt::NoArrow;
    QSize minimumSize{0, 0};
    QSize padding{22, 10};
    QColor restingFill = Theme::paper;
    QColor pressedFill = Colours::backColour3;
    QColor border = Theme::tint;
    TextStyle captionStyle = TextStyle::caption;
    QColor captionColour = Theme::tint;
    Qt::AlignmentFlag captionAlignment = Qt::AlignHCenter;
};

constexpr QSize LargeButtonSize{150, 60};

inline constexpr PushButtonSkin ButtonSkin{.minimumSize = LargeButtonSize};

inline constexpr PushButtonSkin SmallButtonSkin{
    .padding = {12, 9}, .border = Theme::line, .captionStyle = TextStyle::smallCaption};

inline constexpr PushButtonSkin NextButtonSkin{.points = Qt::RightArrow,
                                               .minimumSize = LargeButtonSize,
                                               .restingFill = Theme::tint,
                                               .pressedFill = Theme::pressedTint,
                                               .captionColour = Theme::paper};

inline constexpr PushButtonSkin BackButtonSkin{.points = Qt::LeftArrow, .minimumSize = LargeButtonSize};

/// The named styles of push buttons.
namespace Styles {
inline constexpr const PushButtonSkin& next = NextButtonSkin;
/// A quiet invitation that does not compete with the logos beside it.
inline constexpr PushButtonSkin skinned{.padding = {12, 9},
                                        .border = Colours::backColour3,
                                        .captionStyle = TextStyle::smallCaption,
                                        .captionColour = Colours::grey,
                                        .captionAlignment = Qt::AlignLeft};
/// A link in the run of a text, with a finger's room around it.
inline constexpr PushButtonSkin link{.minimumSize = {0, Theme::FingerSize},
                                     .padding = {2, 0},
                                     .restingFill = Theme::clear,
                                     .border = Theme::clear,
                                     .captionStyle = TextStyle::link,
                                     .captionAlignment = Qt::AlignLeft};
} // namespace Styles

} // namespace lorvane
