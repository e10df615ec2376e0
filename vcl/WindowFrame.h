// SPDX-License-Identifier: GPL-3.0-or-later
// What the framework knows of the frames a window manager gives its windows, per border style:
// the margins last seen (the estimate for a window not on screen yet) and where the client area
// starts inside the frame, asked ahead of the first map where the platform can tell; and giving a
// window an outer size in its frame. Private to vcl/.
#pragma once

#include "FormStyles.h"
#include "geometry/Geometry.h"

#include <QPoint>
#include <QSize>
#include <Qt>

#include <optional>

class QWidget;

namespace vcl {

// The frame margins (left + right, top + bottom) last seen on a window of this border style,
// restored or maximized: a window manager may frame the two otherwise.
std::optional<geometry::Size> seenMargins(TFormBorderStyle style, bool maximized);
void recordMargins(TFormBorderStyle style, bool maximized, geometry::Size margins);
// Where the client area starts inside the frame of this border style, as the window manager told.
std::optional<QPoint> frameOffset(TFormBorderStyle style);
// For a window never framed yet: asks the window manager which frame a window of these flags will
// get, once per style, so that the first size and place given to the window are already the right ones.
void learnFrameBeforeMap(Qt::WindowFlags flags, TFormBorderStyle style, bool maximized);

// The least outer size of a window in a frame of these margins (Qt takes a client size), never
// more than the screen's work area: a window that could not be maximized would stand with its
// caption and next button off a small screen.
void setMinimumOuterSize(QWidget* w, QSize outer, geometry::Size margins);
// Gives a window in a frame of these margins this outer rectangle.
void placeOuter(QWidget* w, const geometry::Rect& outer, geometry::Size margins);
// The window flags that give a window the frame of this border style.
Qt::WindowFlags windowFlagsFor(TFormBorderStyle style);

}  // namespace vcl
