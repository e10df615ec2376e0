// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the form's top-level Qt window: its events, told to the form, the room to paint it, the
// first look at its input and the presenter's blank over it (see FormWindow.h).
#include "FormWindow.h"

#include "Activation.h"
#include "Failure.h"
#include "Input.h"
#include "qt/Bridge.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

#include <limits>

namespace vcl::qt {

namespace {

// The window's backing store comes at its next paint, and a platform that finds no memory for it
// paints into nothing: room for it (twice over, for what the paint draws through) is made sure of
// first, or the program ends as out of memory.
void ensureRoomToPaint(const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    const double bytes = double(w->width()) * dpr * double(w->height()) * dpr * 4 * 2;
    if (bytes > 0 && bytes < double(std::numeric_limits<std::ptrdiff_t>::max() / 2) && !RoomFor(size_t(bytes)))
        OutOfMemory();
}

}  // namespace

FormWindow::FormWindow(TForm* form) : form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    ensureRoomToPaint(this);
    QWidget::resizeEvent(e);
    if (blank_)
        blank_->setGeometry(rect());
    resized();
}

void FormWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    resized();
}

bool FormWindow::filterInput(QEvent* e)
{
    if (blank_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)) {
        if (e->type() == QEvent::MouseButtonPress || !static_cast<QKeyEvent*>(e)->isAutoRepeat())
            delete blank_.data();
        return true;
    }
    if (blank_ && (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease ||
                   e->type() == QEvent::ShortcutOverride))
        return true;
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (const WORD vk = virtualKey(k->key()); vk && keyPressed(vk, shiftState(k->modifiers(), {})))
            return true;
    }
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == windowHandle()) {
        if (filterInput(e))
            return true;
        if (e->type() == QEvent::Expose)
            activateIfStillWanted(this, pendingActivation);
    }
    return QWidget::eventFilter(watched, e);
}

void FormWindow::showEvent(QShowEvent* e)
{
    ensureRoomToPaint(this);
    QWidget::showEvent(e);
    if (QWindow* h = windowHandle(); h && !filtering_) {
        h->installEventFilter(this);
        filtering_ = true;
    }
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides: hide, stay, or end the application.
    e->ignore();
    closeRequested();
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        stateChanged();
}

void FormWindow::showBlank(const QColor& colour)
{
    if (!blank_) {
        blank_ = new QWidget(this);
        blank_->setAttribute(Qt::WA_NoSystemBackground, false);
        blank_->setAutoFillBackground(true);
        // Seen as nothing by a screen reader or the mouse: the window below is still the window.
        blank_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPalette p = blank_->palette();
    p.setColor(QPalette::Window, colour);
    blank_->setPalette(p);
    blank_->setGeometry(rect());
    blank_->raise();
    blank_->show();
}

}  // namespace vcl::qt
