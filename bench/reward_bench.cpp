// SPDX-License-Identifier: GPL-3.0-or-later
// What the reward animation costs: one tick of the real handler with its painting, against a bare
// widget of the same size moved as far on a window of the same size; the CPU of a whole visible
// pass; and the CPU the window takes once the talents are at rest.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "reward/RewardState.h"
#include "reward/RewardWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

using namespace vcl;

namespace {

double cpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
}

// Lets the posted updates paint, as the event loop would between two ticks.
void paintNow()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TTimer* timer(int k)
{
    TTimer* const timers[] = {Form11->Timer1, Form11->Timer2, Form11->Timer3, Form11->Timer4, Form11->Timer5};
    return timers[k - 1];
}

int enabledTimer()
{
    for (int k = 1; k <= 5; ++k)
        if (timer(k)->Enabled())
            return k;
    return 0;
}

void stopAll()
{
    for (int k = 1; k <= 5; ++k)
        timer(k)->SetEnabled(false);
}

// On a real display a window paints only once the server has mapped it.
void waitExposed(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 10; ++i)
        paintNow();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class Bare : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(242, 180, 24));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    CreateLessonWindows();
    if (!QDir::setCurrent(QStringLiteral(SOURCE_DIR "/kit"))) {
        std::fprintf(stderr, "no kit folder with the talent bitmaps\n");
        return 1;
    }
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 3000;

    // The unseen pass is not measured; the show draws the five talents.
    stopAll();
    Form11->Show();
    stopAll();
    waitExposed(Form11->Widget());

    // The chain's ticks, round and round; every timer is stopped after its tick so that no real
    // tick comes in between (this adds a timer stop and start to each measured tick).
    void (TForm11::*handlers[])(TObject*) = {&TForm11::Timer1Timer, &TForm11::Timer2Timer, &TForm11::Timer3Timer,
                                            &TForm11::Timer4Timer, &TForm11::Timer5Timer};
    std::vector<std::pair<int, int>> path;
    int k = 1;
    reward::x = Form11->Width() / 2 - 130;
    reward::y = 0;
    timer(1)->SetEnabled(true);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < ticks; ++i) {
        (Form11->*handlers[k - 1])(timer(k));
        const int next = enabledTimer();
        stopAll();
        path.emplace_back(reward::x, reward::y);
        paintNow();
        if (next == 0) {
            reward::x = Form11->Width() / 2 - 130;
            reward::y = 0;
            k = 1;
        } else {
            k = next;
        }
        timer(k)->SetEnabled(true);
    }
    const double tickUs = clock.nsecsElapsed() / 1000.0 / ticks;
    stopAll();

    // The same moves of a bare widget of the talent's size on a window of the reward's size.
    QWidget window;
    window.setGeometry(Form11->Widget()->geometry().translated(40, 40));
    Bare bare(&window);
    bare.setGeometry(0, 0, 257, 260);
    window.show();
    waitExposed(&window);
    clock.restart();
    for (int i = 0; i < ticks; ++i) {
        bare.move(path[static_cast<size_t>(i)].first, path[static_cast<size_t>(i)].second);
        paintNow();
    }
    const double bareUs = clock.nsecsElapsed() / 1000.0 / ticks;
    window.hide();

    // A whole visible pass in real time, then two seconds at rest.
    Form11->Hide();
    const double cpu0 = cpuMs();
    clock.restart();
    Form11->Show();
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
            if (enabledTimer() == 0)
                loop.quit();
        });
        poll.start(20);
        loop.exec();
    }
    const double passMs = clock.elapsed();
    const double passCpu = cpuMs() - cpu0;
    const double idle0 = cpuMs();
    runFor(2000);
    const double idleCpu = cpuMs() - idle0;

    std::printf("window %d x %d outside, %d ticks measured\n", Form11->Width(), Form11->Height(), ticks);
    std::printf("one tick with painting: %.1f us; bare widget move: %.1f us; ratio %.2f\n", tickUs, bareUs,
                tickUs / bareUs);
    std::printf("visible pass: %.0f ms, CPU %.0f ms (%.1f %% of one core)\n", passMs, passCpu, 100.0 * passCpu / passMs);
    std::printf("at rest: CPU %.1f ms over 2000 ms (%.2f %% of one core)\n", idleCpu, idleCpu / 20.0);
    return 0;
}
