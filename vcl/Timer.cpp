// SPDX-License-Identifier: GPL-3.0-or-later
// Timers: a Qt timer on the event loop, running while enabled with an interval and a handler.
#include "Timer.h"

#include "qt/Bridge.h"

#include <QTimer>

namespace vcl {

struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), d_(std::make_unique<Impl>())
{
    d_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer, [this] {
        if (OnTimer)
            qt::dispatch([this] { OnTimer(this); });
    });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool e)
{
    if (enabled_ == e)
        return;
    enabled_ = e;
    Update();
}

void TTimer::SetInterval(unsigned ms)
{
    if (interval_ == ms)
        return;
    interval_ = ms;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent e)
{
    OnTimer = std::move(e);
    Update();
}

bool TTimer::Running() const { return d_->timer.isActive(); }

void TTimer::Update()
{
    d_->timer.stop();
    // A timer ticks only while enabled, with an interval and a handler; a change starts a new period.
    if (loaded_ && enabled_ && interval_ > 0 && OnTimer)
        d_->timer.start(static_cast<int>(interval_));
}

void TTimer::Loaded()
{
    loaded_ = true;
    Update();
}

}  // namespace vcl
