// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the scheduling of the work left for after the first screen (see FirstScreen.h).
#include "FirstScreen.h"

#include "BackgroundWork.h"

#include "Form.h"
#include "Input.h"
#include "qt/Bridge.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace vcl {

FirstScreenWork::FirstScreenWork(const std::vector<TForm*>& forms, std::function<bool()> ended,
                                 std::function<void(const std::exception&)> failed)
    : forms_(forms), ended_(std::move(ended)), failed_(std::move(failed))
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { next(); });
}

void FirstScreenWork::watch()
{
    if (steps.empty() || watching_)
        return;
    watching_ = true;
    qApp->installEventFilter(this);
    timer_.start(kCeiling);
    QTimer::singleShot(0, this, [this] { checkExposed(); });
}

void FirstScreenWork::finish()
{
    while (!steps.empty() && !ended_())
        next();
    stop();
}

void FirstScreenWork::stop()
{
    steps.clear();
    timer_.stop();
    if (watching_) {
        qApp->removeEventFilter(this);
        watching_ = false;
    }
}

bool FirstScreenWork::eventFilter(QObject* watched, QEvent* e)
{
    if (reachesHandlers(e->type()) && !running_)
        finish();
    else if (e->type() == QEvent::Expose && !started_)
        QTimer::singleShot(0, this, [this] { checkExposed(); });  // once the exposure is painted
    return QObject::eventFilter(watched, e);
}

void FirstScreenWork::checkExposed()
{
    if (started_)
        return;
    bool shown = false;
    for (TForm* f : forms_) {
        const QWidget* w = f->Widget();
        if (!w->isVisible())
            continue;
        if (!(w->windowHandle() && w->windowHandle()->isExposed()))
            return;
        shown = true;
    }
    if (!shown)
        return;
    started_ = true;
    backgroundWork::FirstScreenShown();
    timer_.start(kSettle);
}

void FirstScreenWork::next()
{
    started_ = true;
    if (steps.empty() || running_) {
        if (steps.empty())
            stop();
        return;
    }
    std::function<void()> step = std::move(steps.front());
    steps.pop_front();
    running_ = true;
    try {
        step();
    } catch (const std::exception& e) {
        running_ = false;
        stop();
        failed_(e);
        return;
    }
    running_ = false;
    if (steps.empty())
        stop();
    else
        timer_.start(0);
}

}  // namespace vcl
