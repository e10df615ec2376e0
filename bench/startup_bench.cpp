// Start-up: time from process start until the title screen is on screen — the title window and the
// first lesson window both mapped, the title window at its designed outer size — for the lesson and for the plain-Qt program
// (plain_lesson) that decodes the ten JPEGs first and that decodes nothing, in interleaved rounds
// on the same X server. Prints medians and the ratios against the budgets (0.8 and 1.2), how often
// the lesson's title window was on screen at another size, and the lesson's idle CPU on the title
// screen. Watches the X server's events (map, configure) instead of polling with a tool, so the
// measurement takes no CPU from the program measured. Not yet judged: that both windows are also
// painted (damage tracking on the client windows reported nothing under openbox here; to do).
//   startup_bench <lesson binary> <plain_lesson binary> <kit dir> [rounds]     (DISPLAY set)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kTitle = "Компьютерный урок";
const std::string kFirst = "Притчи в рисунках";

std::string nameOf(Display* d, Window w)
{
    static const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success && data) {
        name.assign(reinterpret_cast<char*>(data), n);
        XFree(data);
    }
    return name;
}

// left + right, top + bottom of the frame the window manager reports.
std::pair<int, int> extentsOf(Display* d, Window w)
{
    static const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::pair<int, int> e{0, 0};
    if (XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
        data) {
        if (n == 4 && format == 32) {
            const auto* v = reinterpret_cast<const long*>(data);
            e = {int(v[0] + v[1]), int(v[2] + v[3])};
        }
        XFree(data);
    }
    return e;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go

struct Tracked {
    Damage damage = 0;
    Region painted = nullptr;  // painted since the last change of size
    int width = 0, height = 0;
    bool mapped = false;
    std::string name;
    Window frame = 0;  // the window manager's frame around it, once reparented
};

struct Run {
    double ms = 0;
    long peakKb = 0;
    bool wrongSize = false;  // the title window was on screen at another outer size
    double idleCpuPercent = -1;
};

long cpuTicks(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto close = s.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(s.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15)
            stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// checkOuter: the title window counts as complete only at 321 x 139 outside (the lesson's design;
// the plain program sizes its client area and never changes it).
Run runOnce(Display* d, int damageBase, const char* binary, const char* arg, const char* dir, bool checkOuter,
            double idleSeconds)
{
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True);
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir) != 0)
            _exit(127);
        execl(binary, binary, arg, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::map<Window, Tracked> windows;
    Run r;
    auto complete = [&](const std::string& name, bool title) {
        for (auto& [w, t] : windows) {
            if (t.name != name || !t.mapped)
                continue;
            // (Painted is not judged yet: the damage the server reports for a client window did
            // not arrive here under openbox; see the note at the top.)
            if (title && checkOuter) {
                const auto [ew, eh] = extentsOf(d, w);
                if (t.width + ew != 321 || t.height + eh != 139)
                    return false;
            }
            return true;
        }
        return false;
    };
    bool done = false;
    while (!done) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
                const Window w = e.xcreatewindow.window;
                XSelectInput(d, w, StructureNotifyMask | PropertyChangeMask);
                Tracked& t = windows[w];
                t.width = e.xcreatewindow.width;
                t.height = e.xcreatewindow.height;
                t.damage = XDamageCreate(d, w, XDamageReportRawRectangles);
                t.painted = XCreateRegion();
            } else if (e.type == MapNotify && windows.count(e.xmap.window)) {
                Tracked& t = windows[e.xmap.window];
                t.mapped = true;
                t.name = nameOf(d, e.xmap.window);
                if (t.name == kTitle && checkOuter) {
                    const auto [ew, eh] = extentsOf(d, e.xmap.window);
                    r.wrongSize = r.wrongSize || t.width + ew != 321 || t.height + eh != 139;
                }
            } else if (e.type == ReparentNotify && windows.count(e.xreparent.window)) {
                windows[e.xreparent.window].frame = e.xreparent.parent == root ? 0 : e.xreparent.parent;
            } else if (e.type == UnmapNotify && windows.count(e.xunmap.window)) {
                windows[e.xunmap.window].mapped = false;
            } else if (e.type == ConfigureNotify && windows.count(e.xconfigure.window)) {
                Tracked& t = windows[e.xconfigure.window];
                if (t.width != e.xconfigure.width || t.height != e.xconfigure.height) {
                    t.width = e.xconfigure.width;
                    t.height = e.xconfigure.height;
                    XDestroyRegion(t.painted);
                    t.painted = XCreateRegion();
                    if (t.mapped && t.name == kTitle && checkOuter) {
                        const auto [ew, eh] = extentsOf(d, e.xconfigure.window);
                        r.wrongSize = r.wrongSize || t.width + ew != 321 || t.height + eh != 139;
                    }
                }
            } else if (e.type == damageBase + XDamageNotify) {
                const auto& de = reinterpret_cast<const XDamageNotifyEvent&>(e);
                auto it = windows.find(de.drawable);
                if (it != windows.end()) {
                    XRectangle rect{de.area.x, de.area.y, de.area.width, de.area.height};
                    XUnionRectWithRegion(&rect, it->second.painted, it->second.painted);
                }
            }
        }
        if (complete(kTitle, true) && complete(kFirst, false))
            break;
        if (std::chrono::duration<double>(Clock::now() - t0).count() > 20) {
            std::fprintf(stderr, "%s: the title screen was not complete within 20 s\n", binary);
            break;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(d), &fds);
        timeval tv{0, 1000};
        select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &tv);
    }
    r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    usleep(300 * 1000);  // settle, so that the peak includes what follows the first display
    if (idleSeconds > 0) {
        const long before = cpuTicks(pid);
        usleep(useconds_t(idleSeconds * 1e6));
        r.idleCpuPercent = 100.0 * double(cpuTicks(pid) - before) / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.peakKb = ru.ru_maxrss;
    for (auto& [w, t] : windows)
        if (t.painted)
            XDestroyRegion(t.painted);  // the damage objects go with their windows
    XSelectInput(d, root, NoEventMask);
    XSync(d, True);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <lesson> <plain_lesson> <kit dir> [rounds]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageBase = 0, damageError = 0;
    if (!XDamageQueryExtension(d, &damageBase, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 11;
    // Absolute, since each program is started in the kit.
    char lessonPath[PATH_MAX], plainPath[PATH_MAX];
    if (!realpath(argv[1], lessonPath) || !realpath(argv[2], plainPath)) {
        std::fprintf(stderr, "no such program\n");
        return 2;
    }
    const char* lesson = lessonPath;
    const char* plain = plainPath;
    const char* kit = argv[3];
    std::vector<double> lessonMs, decodeMs, nothingMs, lessonKb, decodeKb;
    int wrongSizes = 0;
    // Warm the caches for all three, then interleave.
    runOnce(d, damageBase, lesson, nullptr, kit, true, 0);
    runOnce(d, damageBase, plain, "--decode", kit, false, 0);
    runOnce(d, damageBase, plain, nullptr, kit, false, 0);
    for (int i = 0; i < rounds; ++i) {
        const Run n = runOnce(d, damageBase, plain, nullptr, kit, false, 0);
        const Run c = runOnce(d, damageBase, plain, "--decode", kit, false, 0);
        const Run l = runOnce(d, damageBase, lesson, nullptr, kit, true, 0);
        nothingMs.push_back(n.ms);
        decodeMs.push_back(c.ms);
        lessonMs.push_back(l.ms);
        lessonKb.push_back(double(l.peakKb));
        decodeKb.push_back(double(c.peakKb));
        wrongSizes += l.wrongSize ? 1 : 0;
    }
    const Run idle = runOnce(d, damageBase, lesson, nullptr, kit, true, 2.0);
    const double td = median(lessonMs) / median(decodeMs);
    const double tn = median(lessonMs) / median(nothingMs);
    std::printf("title screen on screen (both windows mapped, the title window at 321x139), medians of %d "
                "interleaved rounds\n",
                rounds);
    std::printf("  time: lesson / plain Qt decoding 10 JPEGs = %.2f (budget for the painted screen 0.80, %s)\n", td, td <= 0.8 ? "within" : "OVER");
    std::printf("  time: lesson / plain Qt decoding nothing  = %.2f (budget for the painted screen 1.20, %s)\n", tn, tn <= 1.2 ? "within" : "OVER");
    std::printf("  title window on screen at another size: %d of %d starts\n", wrongSizes, rounds);
    std::printf("  idle CPU on the title screen: %.2f %%\n", idle.idleCpuPercent);
    std::printf("  peak memory at the title screen: lesson / plain Qt decoding 10 JPEGs = %.2f\n",
                median(lessonKb) / median(decodeKb));
    std::printf("  [ms: lesson %.0f, plain decoding %.0f, plain %.0f]\n", median(lessonMs), median(decodeMs),
                median(nothingMs));
    XCloseDisplay(d);
    return 0;
}
