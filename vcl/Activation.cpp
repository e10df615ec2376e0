// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the wanted-active window and the steps that raise, activate and fill the screen with a
// window (see Activation.h).
#include "Activation.h"

#include "Controls.h"
#include "platform/Platform.h"

#include <QWindow>

namespace vcl {

QPointer<QWidget>& wantedActive()
{
    static QPointer<QWidget> w;
    return w;
}

void wantToFront(QWidget* w)
{
    wantedActive() = w;
    w->raise();
}

void activateWhenOnScreen(QWidget* w, bool& pendingActivation)
{
    if (w->windowHandle() && w->windowHandle()->isExposed()) {
        pendingActivation = false;
        platform::activate(w);
        return;
    }
    pendingActivation = true;
    if (w->windowState() & Qt::WindowMinimized)
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

void activateIfStillWanted(QWidget* w, bool& pendingActivation)
{
    if (!pendingActivation || !w->windowHandle()->isExposed())
        return;
    pendingActivation = false;
    if (wantedActive() == w) {
        w->raise();
        platform::activate(w);
    }
}

void windowCovered(TComponent* c)
{
    // Theirs keep what they drew; their decoded pictures go until a paint needs them again.
    for (int i = 0; i < c->ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(c->Components(i)))
            control->WindowCovered();
        windowCovered(c->Components(i));
    }
}

int showFullScreen(QWidget* w)
{
    const int before = static_cast<int>(w->windowState() & ~Qt::WindowFullScreen & ~Qt::WindowActive);
    w->showFullScreen();
    return before;
}

void showAsBefore(QWidget* w, int stateBefore)
{
    const auto before = Qt::WindowStates::fromInt(stateBefore);
    if (before & Qt::WindowMaximized)
        w->showMaximized();
    else if (before & Qt::WindowMinimized)
        w->showMinimized();
    else
        w->showNormal();
}

}  // namespace vcl
