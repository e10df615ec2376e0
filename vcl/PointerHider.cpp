// SPDX-License-Identifier: GPL-3.0-or-later
// Owns hiding the pointer while it is still in full screen (see PointerHider.h).
#include "PointerHider.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace vcl {

PointerHider::PointerHider()
{
    timer_.setSingleShot(true);
    timer_.setInterval(kStill);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (!hidden_) {
            hidden_ = true;
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        }
    });
    qApp->installEventFilter(this);
    timer_.start();
}

PointerHider::~PointerHider()
{
    qApp->removeEventFilter(this);
    show();
}

bool PointerHider::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress) {
        show();
        timer_.start();
    }
    return false;
}

void PointerHider::show()
{
    if (hidden_) {
        hidden_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace vcl
