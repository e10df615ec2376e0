// Start-up: time from process start to the title window on screen (mapped and viewable under
// the window manager), and peak memory, for the lesson and for a bare Qt window, in interleaved
// runs on the same X server. Prints medians and the ratios against the budget (within 1.5x of the
// bare window). Watches the X server's events instead of polling with a tool, so the measurement
// takes no CPU from the program measured.
//   startup_bench <lesson binary> <bare binary> <kit dir> [runs]     (DISPLAY set)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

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

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go

struct Run {
    double ms = 0;
    long peakKb = 0;
};

Run runOnce(Display* d, const char* binary, const char* arg, const char* dir, const std::string& title)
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
    std::vector<Window> created;
    Run r;
    bool found = false;
    while (!found) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
                created.push_back(e.xcreatewindow.window);
                XSelectInput(d, e.xcreatewindow.window, StructureNotifyMask | PropertyChangeMask);
            }
        }
        for (Window w : created) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && nameOf(d, w) == title) {
                found = true;
                break;
            }
        }
        if (found)
            break;
        if (std::chrono::duration<double>(Clock::now() - t0).count() > 20) {
            std::fprintf(stderr, "%s: no window within 20 s\n", binary);
            break;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(d), &fds);
        timeval tv{0, 1000};
        select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &tv);
    }
    r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    usleep(300 * 1000);  // settle, so that the peak includes the first display
    kill(pid, SIGTERM);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.peakKb = ru.ru_maxrss;
    XSelectInput(d, root, NoEventMask);
    XSync(d, True);
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <lesson> <bare window> <kit dir> [runs]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const int runs = argc > 4 ? std::atoi(argv[4]) : 11;
    const std::string title = "Компьютерный урок";
    std::vector<double> lessonMs, cardMs, emptyMs, lessonKb, cardKb, emptyKb;
    // Warm the caches for all three, then interleave.
    runOnce(d, argv[1], nullptr, argv[3], title);
    runOnce(d, argv[2], "--card", argv[3], title);
    runOnce(d, argv[2], nullptr, argv[3], title);
    for (int i = 0; i < runs; ++i) {
        const Run e = runOnce(d, argv[2], nullptr, argv[3], title);
        const Run c = runOnce(d, argv[2], "--card", argv[3], title);
        const Run l = runOnce(d, argv[1], nullptr, argv[3], title);
        emptyMs.push_back(e.ms);
        cardMs.push_back(c.ms);
        lessonMs.push_back(l.ms);
        emptyKb.push_back(double(e.peakKb));
        cardKb.push_back(double(c.peakKb));
        lessonKb.push_back(double(l.peakKb));
    }
    const double tc = median(lessonMs) / median(cardMs);
    const double te = median(lessonMs) / median(emptyMs);
    std::printf("start-up to the title window on screen, medians of %d interleaved runs\n", runs);
    std::printf("  time: lesson / plain-Qt title card = %.2f (budget 1.50, %s)\n", tc, tc <= 1.5 ? "within" : "OVER");
    std::printf("  time: lesson / empty Qt window     = %.2f (no text: Qt loads no fonts)\n", te);
    std::printf("  peak memory: lesson / plain-Qt title card = %.2f, lesson / empty Qt window = %.2f\n",
                median(lessonKb) / median(cardKb), median(lessonKb) / median(emptyKb));
    std::printf("  [ms: lesson %.0f, card %.0f, empty %.0f; KiB: %.0f, %.0f, %.0f]\n", median(lessonMs),
                median(cardMs), median(emptyMs), median(lessonKb), median(cardKb), median(emptyKb));
    XCloseDisplay(d);
    return 0;
}
