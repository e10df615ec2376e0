// SPDX-License-Identifier: GPL-3.0-or-later
// The work the first screen need not wait for (see TApplication::RunAfterFirstScreen). Private to vcl/.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <vector>

namespace vcl {

class TForm;

// The steps start once every window on the screen has been exposed (and so painted) and the
// window manager has had a moment to settle them, one step per pass of the event loop so that
// the screen's own events come between; they start in any case after a while. Whatever is left
// runs at once before any input reaches a handler.
class FirstScreenWork : public QObject {
public:
    // A window manager's maximize and frame after the map.
    static constexpr std::chrono::milliseconds kSettle{150};
    // The steps start by then even if the screen never reports itself exposed.
    static constexpr std::chrono::milliseconds kCeiling{1000};

    // forms: the windows whose exposure is waited for; ended: the run is over; failed: a step threw
    // (the lesson cannot go on without the window it failed to build).
    FirstScreenWork(const std::vector<TForm*>& forms, std::function<bool()> ended,
                    std::function<void(const std::exception&)> failed);

    std::deque<std::function<void()>> steps;

    // Waits for the first screen, if there are steps and nobody waits yet.
    void watch();
    // Runs every step still waiting, now.
    void finish();
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void checkExposed();
    void next();

    const std::vector<TForm*>& forms_;
    std::function<bool()> ended_;
    std::function<void(const std::exception&)> failed_;
    QTimer timer_;
    bool watching_ = false;
    bool started_ = false;
    bool running_ = false;
};

}  // namespace vcl
