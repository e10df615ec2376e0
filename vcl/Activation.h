// SPDX-License-Identifier: GPL-3.0-or-later
// Which window is active and which comes to the front: the one window that should be active,
// raising and activating a window (at once, or as it first appears), full screen and back, and
// what a window covered by one that fills the screen lets go. Private to vcl/.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vcl {

class TComponent;

// The one window that should be active: set by every show and every bring-to-front. A window
// that is not on screen yet takes the activation when it first appears, and only if it still
// holds this place, so the order in which a window manager maps frames decides nothing.
QPointer<QWidget>& wantedActive();
// Makes the window the one to be active and raises it.
void wantToFront(QWidget* w);
// Activates the window now if it is on screen; otherwise it waits for its first appearance
// (pendingActivation) and leaves the minimized state. Activating a window that is not mapped
// yet would be deferred by Qt to its own first map.
void activateWhenOnScreen(QWidget* w, bool& pendingActivation);
// The window appeared: activated if it waits for that and is still the one wanted.
void activateIfStillWanted(QWidget* w, bool& pendingActivation);
// Tells every control of a window that a window filling the screen covers it.
void windowCovered(TComponent* window);
// Fills the screen with the window; returns the window state to go back to.
int showFullScreen(QWidget* w);
// Back from full screen to the state it had before.
void showAsBefore(QWidget* w, int stateBefore);

}  // namespace vcl
