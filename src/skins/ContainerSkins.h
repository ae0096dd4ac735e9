#pragma once

#include "skins/ControlState.h"
#include "skins/Theme.h"

#include <QRect>

namespace lorvane {

/// The background of a group of controls.
struct ContainerSkin
{
    void paint(QPainter& painter, const QRect& bounds, ControlState state = {}) const;

    QColor fill;
    QColor border;
    double borderWidth = 1;
    Qt::PenStyle borderStyle = Qt::SolidLine;
    double radius = 0;
    /// The height of the darker lip that makes the container stand out from its ground.
    double relief = 0;
};

inline constexpr ContainerSkin ContainerSkinWhite{
    .fill = Theme::paper, .border = Colours::backColour3, .radius = Theme::Radius, .relief = 2};

inline constexpr ContainerSkin ContainerSkinPlainBlue{.fill = Colours::backColour3, .border = Theme::line};

inline constexpr ContainerSkin ContainerSkinPlainBlueWithBorder{
    .fill = {0xD6, 0xE2, 0xFB}, .border = Theme::tint, .borderWidth = 4, .radius = Theme::Radius};

inline constexpr ContainerSkin ContainerSkinPaleGreyBg{.fill = Colours::backColour1, .border = Colours::backColour4};

inline constexpr ContainerSkin ContainerSkinSignature{
    .fill = Theme::paper, .border = Colours::grey, .borderStyle = Qt::DashLine, .radius = 6};

/// The named styles of containers.
namespace Styles {
inline constexpr const ContainerSkin& white3d = ContainerSkinWhite;
inline constexpr const ContainerSkin& plainBlue = ContainerSkinPlainBlue;
inline constexpr const ContainerSkin& plainBlueWithBorder = ContainerSkinPlainBlueWithBorder;
inline constexpr const ContainerSkin& paleGreyBg = ContainerSkinPaleGreyBg;
} // namespace Styles

} // namespace lorvane
