// SPDX-License-Identifier: GPL-3.0-or-later
#include "Failure.h"

#include "platform/Platform.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>


namespace vcl {

namespace {

// Written once at start: the out-of-memory path reads it and allocates nothing.
char outOfMemoryLine[128] = "pritchi: out of memory\n";
char programName[64] = "pritchi";

// stderr is unbuffered: fwrite hands the bytes straight to the system, allocating nothing.
[[noreturn]] void endWith(const char* line, size_t length)
{
    std::fwrite(line, 1, length, stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

[[noreturn]] void onTerminate()
{
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        } catch (...) {
        }
    }
    std::abort();
}

// A display name as it can be read on one line: quotes, backslashes and control bytes escaped.
std::string quoted(const QByteArray& name)
{
    std::string out = "\"";
    for (const char c : name.left(200)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

QByteArray argument(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0 || (argv[i][0] == '-' && std::strcmp(argv[i] + 1, option) == 0))
            return argv[i + 1];
    return {};
}

// The display one windowing system would open. X11 and Wayland name theirs in the environment;
// the platform layer is the place for this once it stands.
std::string displayOf(const QByteArray& platform, int argc, char** argv)
{
    if (platform == "xcb") {
        if (QByteArray d = argument(argc, argv, "-display"); !d.isEmpty())
            return quoted(d);
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            return "\"\" (DISPLAY is not set)";
        return quoted(qgetenv("DISPLAY"));
    }
    if (platform.startsWith("wayland")) {
        const QByteArray d = qgetenv("WAYLAND_DISPLAY");
        return quoted(d.isEmpty() ? QByteArray("wayland-0") : d);
    }
    return "of the platform " + quoted(platform);
}

// The platforms Qt will try, in its order: the command line's, the environment's, the session's.
QList<QByteArray> platformsTried(int argc, char** argv)
{
    QByteArray names = argument(argc, argv, "-platform");
    if (names.isEmpty())
        names = qgetenv("QT_QPA_PLATFORM");
    if (names.isEmpty())
        names = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    QList<QByteArray> out;
    for (const QByteArray& n : names.split(';'))
        if (!n.isEmpty())
            out.push_back(n.left(n.indexOf(':') < 0 ? n.size() : n.indexOf(':')));
    return out;
}

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

std::string displayLine;
std::vector<Held>* held = nullptr;
QtMessageHandler previous = nullptr;

// Qt reports some failures for want of memory only as a message and goes on without the thing
// it could not make: a thread that never starts (whoever waits for it waits for good), a picture
// or a window's backing store left null (a window never painted). Those end the program instead.
bool outOfResources(const QString& message)
{
    return message.startsWith(QLatin1String("QThread::start: Thread creation error")) ||
           message.startsWith(QLatin1String("QImage: out of memory")) ||
           message.startsWith(QLatin1String("failed to mmap segment from X server"));
}

void whileRunning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (outOfResources(message))
        OutOfMemory();
    previous(type, context, message);
}

void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (outOfResources(message))
        OutOfMemory();
    if (type == QtFatalMsg)
        endWith(displayLine.data(), displayLine.size());
    // The platform's own account of its failure comes before the fatal message and is not the user's.
    if (context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0) {
        held->push_back({type, context.category, message});
        return;
    }
    previous(type, context, message);
}

}  // namespace

void InstallFailureHandlers(const char* argv0)
{
    const char* name = argv0 && *argv0 ? argv0 : "pritchi";
    for (const char* sep : {"/", "\\"})
        if (const char* slash = std::strrchr(name, *sep))
            name = slash + 1;
    std::snprintf(programName, sizeof programName, "%s", name);
    std::snprintf(outOfMemoryLine, sizeof outOfMemoryLine, "%s: out of memory\n", programName);
    std::set_new_handler([] { OutOfMemory(); });
    std::set_terminate(onTerminate);
}

void OutOfMemory() { endWith(outOfMemoryLine, std::strlen(outOfMemoryLine)); }

bool RoomFor(size_t bytes) { return platform::addressSpaceHas(bytes); }

DisplayOpening::DisplayOpening(int argc, char** argv)
{
    std::string names;
    for (const QByteArray& p : platformsTried(argc, argv))
        names += (names.empty() ? "" : " or ") + displayOf(p, argc, argv);
    displayLine = std::string(programName) + ": cannot open the display " + names + "\n";
    held = new std::vector<Held>;
    const QtMessageHandler before = qInstallMessageHandler(whileOpening);
    // A second application object in one process (tests) finds ours in place.
    if (before != whileRunning)
        previous = before;
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(whileRunning);
    for (const Held& h : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        previous(h.type, context, h.message);
    }
    delete held;
    held = nullptr;
}

}  // namespace vcl
