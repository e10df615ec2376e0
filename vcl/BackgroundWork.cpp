// SPDX-License-Identifier: GPL-3.0-or-later
// The registered background work and what it has been told so far.
#include "BackgroundWork.h"

#include <vector>

namespace vcl::backgroundWork {

namespace {

struct Registry {
    std::vector<TBackgroundWork*> work;
    bool firstScreenShown = false;
    bool stopped = false;
};

// Never destroyed: the end may be told from an exit handler, after the statics have gone.
Registry& registry()
{
    static auto* r = new Registry;
    return *r;
}

}  // namespace

void Register(TBackgroundWork* work)
{
    Registry& r = registry();
    r.work.push_back(work);
    if (r.firstScreenShown)
        work->FirstScreenShown();
    if (r.stopped)
        work->Stop();
}

void FirstScreenShown()
{
    Registry& r = registry();
    r.firstScreenShown = true;
    for (TBackgroundWork* w : r.work)
        w->FirstScreenShown();
}

void Stop()
{
    Registry& r = registry();
    r.stopped = true;
    for (TBackgroundWork* w : r.work)
        w->Stop();
}

}  // namespace vcl::backgroundWork
