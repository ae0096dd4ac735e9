#pragma once

#include "platform/Picture.h"

/// The pictures of the application itself.
namespace lorvane::ShellPictures {

/// 810 × 480, 480 × 810, 960 × 640 or 640 × 960.
Picture splash(QSize size);
Picture applicationIcon();
Picture guidanceCovers();
Picture software();
Picture underConstruction();
Picture notCompliant();

// Word marks, for a light ground.
Picture Zelbar_Image();  ///< The publisher: 129 × 48.
Picture Fendral_Image(); ///< The partner federation: 28 × 56, for the sheet's corner.
Picture fendralLogo();   ///< The same, laid out as the other word marks are.
Picture trelmoLogo();    ///< The developer.
Picture harnowLogo();    ///< The training body.

// Square icons, for a light ground.
Picture socialNetworkIcon();
Picture shortMessageIcon();
Picture videoIcon();

// Square icons in white, for the action bar.
Picture backIcon();
Picture homeIcon();
Picture aboutIcon();

/// A square picture that steps a grid of tiles.
Picture scrollButton(Qt::ArrowType direction);
/// The quieter one that steps a text, up or down.
Picture greyScrollButton(Qt::ArrowType direction);

} // namespace lorvane::ShellPictures
