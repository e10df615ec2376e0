// SPDX-License-Identifier: GPL-3.0-or-later
// In full screen nothing should stand over the picture: the pointer goes after a few still seconds
// and comes back as soon as it moves. Private to vcl/.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace vcl {

class PointerHider : public QObject {
public:
    // How long the pointer stays still before it goes.
    static constexpr std::chrono::milliseconds kStill{3000};

    PointerHider();
    ~PointerHider() override;

protected:
    bool eventFilter(QObject*, QEvent* e) override;

private:
    void show();
    QTimer timer_;
    bool hidden_ = false;
};

}  // namespace vcl
