// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level Qt window of a form: it tells its form what the platform did to it (sizes, state,
// close, keys) and holds the window's own state (displayed, waiting for the activation, blanked).
// Private to vcl/: the form and the application use it.
#pragma once

#include "System.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vcl {
class TForm;
}

namespace vcl::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm* form);
    TForm* form() const { return form_; }
    bool displayed = false;
    // Asked to the front while not on screen: activated when it appears, if still wanted.
    bool pendingActivation = false;

    // What the window tells its form: the platform changed its client or frame size or its place;
    // it was maximized, restored or minimized; the user asked to close it; a key was pressed in it
    // (true: the form kept it from the control).
    std::function<void()> resized;
    std::function<void()> stateChanged;
    std::function<void()> closeRequested;
    std::function<bool(WORD key, TShiftState shift)> keyPressed;

    // One colour over the whole window (a presenter's pause), until the next key or click, which
    // does nothing else.
    void showBlank(const QColor& colour);
    bool blanked() const { return !blank_.isNull(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Every key pressed in the window passes here before it reaches the focused widget; a
    // blanked window takes the next key or click for itself. True: the event goes no further.
    bool filterInput(QEvent* e);

    TForm* form_;
    QPointer<QWidget> blank_;
    bool filtering_ = false;
};

}  // namespace vcl::qt
