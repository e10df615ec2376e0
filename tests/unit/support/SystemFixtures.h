// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform layer's tests need the system itself to make: things at a path that are not
// regular files, a look at whether pages are still mapped, and a stand-in for the application
// the desktop opens a type of document with. One implementation per system, chosen by the build,
// so that the tests themselves hold no system call.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>

namespace fixtures {

// Something at a path that is not a regular file.
struct NotAFile {
    QString path;                   // empty: the system could not make it (why says why)
    QString why;
    std::function<void()> release;  // lets a reader that waits on it go on (a writer comes)
    std::function<void()> remove;
};

// The kinds, by name: "directory", "named pipe without a writer", "device", "link to a device",
// "link loop", and "unreadable" (a regular file holding content that this user may not read; a
// user who reads any file, root, gives that right up on this thread until the file is removed).
// Made at dir/name where the system can; a pipe or a device that can only live elsewhere (in the
// pipe namespace, NUL) is made there, and path says where.
QStringList notAFileKinds();
NotAFile makeNotAFile(const QString& kind, const QString& dir, const QString& name = QStringLiteral("talent.bmp"),
                      const QByteArray& content = {});

// Whether a window manager of its own, not the system, frames maximized windows here (Wine's
// windows under an X window manager).
bool windowManagerFramesMaximizedWindows();

// Whether the system has taken back the pages at start (none of them is mapped any more).
bool pagesReturned(const void* start, std::size_t bytes);

// The desktop's application for documents of one type, replaced for the test: it records every
// document the desktop hands it, and goes when the stand-in goes.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // The file name suffix of the documents it is registered for (".doc", or one of the test's own).
    virtual QString suffix() const = 0;
    // The documents handed to it so far, as the paths it was given; waits up to waitMs for at
    // least atLeast of them (the desktop may start the application in its own time).
    virtual QStringList opened(int atLeast, int waitMs) = 0;
};
std::unique_ptr<DocumentOpener> installDocumentOpener();

// The stand-in's own end where it is a program the desktop starts (the test binary itself, with
// arguments of its own): records and returns true; false when these are a test run's arguments.
bool runAsDocumentOpener(int argc, char** argv);

}  // namespace fixtures
