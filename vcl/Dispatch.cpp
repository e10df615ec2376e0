// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the guard that every handler runs through (see Dispatch.h).
#include "Dispatch.h"

namespace vcl::qt {

namespace {

DispatchGuard& guard()
{
    static DispatchGuard g;
    return g;
}

}  // namespace

void setDispatchGuard(DispatchGuard g) { guard() = std::move(g); }

void dispatch(const std::function<void()>& fn)
{
    if (const DispatchGuard& g = guard())
        g(fn);
    else
        fn();
}

}  // namespace vcl::qt
