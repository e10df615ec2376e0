// SPDX-License-Identifier: GPL-3.0-or-later
// Work the framework does beside the event loop, as the application sees it: told when the first
// screen is up and ended before Qt itself goes. The application calls these and names no kind of
// work; each kind registers itself here, so nothing of it is known above.
#pragma once

namespace vcl {

class TBackgroundWork {
public:
    virtual ~TBackgroundWork() = default;
    // The first screen is up: what paid only while a paint waited for it ends.
    virtual void FirstScreenShown() = 0;
    // Nothing of the work runs after this returns.
    virtual void Stop() = 0;
};

namespace backgroundWork {

// Work that lives to the end of the program (on the event loop's thread). Registered late, it
// hears at once of what it missed: the first screen, the end.
void Register(TBackgroundWork* work);
void FirstScreenShown();
void Stop();

}  // namespace backgroundWork

}  // namespace vcl
