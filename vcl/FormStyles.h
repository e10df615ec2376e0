// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of window a form can be: its window state, its border and where it is placed.
#pragma once

namespace vcl {

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
constexpr TWindowState wsNormal = TWindowState::wsNormal, wsMinimized = TWindowState::wsMinimized,
                       wsMaximized = TWindowState::wsMaximized;
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };

}  // namespace vcl
