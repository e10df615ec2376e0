// SPDX-License-Identifier: GPL-3.0-or-later
// Failures the lesson cannot go on from: no display to open, no memory left. Each ends the program
// with one line on standard error and exit code 1: never an abort, never a core, never a hang.
#pragma once

#include <cstddef>

namespace vcl {

// The line's program name (from argv[0]), a handler for a failed allocation and one for an
// exception that would end the program otherwise. Called once, before anything else allocates much.
void InstallFailureHandlers(const char* argv0);

// "<program>: out of memory" and exit 1: no allocation on the way.
[[noreturn]] void OutOfMemory();

// Whether the address space has room for a block of this size now (nothing is kept, and the
// allocator's own state is not touched).
bool RoomFor(size_t bytes);

// Around the creation of the platform's application object: a platform that cannot open its
// display ends the program with "<program>: cannot open the display "<name>"" and exit 1;
// its own messages of that moment are held back and passed on once it stands. From then on, a
// thread or a picture that Qt could not make for want of memory ends the program as OutOfMemory.
class DisplayOpening {
public:
    DisplayOpening(int argc, char** argv);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

}  // namespace vcl
