// SPDX-License-Identifier: GPL-3.0-or-later
// Timers: a handler run on the event loop at an interval.
#pragma once

#include "Controls.h"

namespace vcl {

class TTimer : public TComponent {
public:
    static constexpr const char* VclClassName = "TTimer";
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Setting the value it has changes nothing; a change restarts the timer.
    void SetEnabled(bool e);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    TNotifyEvent OnTimer;
    void SetOnTimer(TNotifyEvent e);
    bool Running() const;
    void Loaded() override;

private:
    void Update();
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
    bool loaded_ = false;
};

}  // namespace vcl
