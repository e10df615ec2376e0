// SPDX-License-Identifier: GPL-3.0-or-later
// The one guarded place every handler runs through. It stands below the controls; the guard
// itself (catch, show, go on) is the application's, installed as the application is made.
#pragma once

#include <functional>

namespace vcl::qt {

using DispatchGuard = std::function<void(const std::function<void()>& handler)>;

// Runs a handler through the installed guard; with none (no application yet), as it is.
void dispatch(const std::function<void()>& fn);
// Installs the guard (an empty one removes it).
void setDispatchGuard(DispatchGuard guard);

}  // namespace vcl::qt
