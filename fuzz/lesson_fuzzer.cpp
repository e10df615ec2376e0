// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's own windows under any sequence of what a pupil and a window manager do: the eleven
// built from their definitions and their classes, then per input step a resize, a restore or
// maximize, pointer moves, clicks, drags or keys on one of the ten lesson windows, every box
// answered. After each step, on every window shown:
//  - every control's bounds lie within the framework's extent, and the widget stands where the
//    control's bounds say, in its parent's client area (a negative size shown as none);
//  - the mood pictures are one size at one place, on their panel whenever the panel can hold
//    them, and where a fresh mood window of that size puts them.
// Input: steps of 5 bytes (kind and window, then two 16-bit arguments); at most 48 steps.
#include "FuzzSupport.h"

#include "quiz/StatementCardQuiz.h"
#include "reward/RewardWindow.h"
#include "shell/Startup.h"
#include "shell/TitleWindow.h"
#include "slides/MoodRevealSlide.h"
#include "slides/OldTextSlide.h"
#include "slides/ParableSlides.h"
#include "slides/PictureHotspotSlide.h"
#include "vcl/geometry/Geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>

using namespace vcl;

namespace {

constexpr int kExtent = 16777215;

TForm* lessonWindow(int n)
{
    TForm* forms[] = {Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11};
    return forms[n % 10];
}

[[noreturn]] void broken(const TForm* f, const TControl* c, const char* what)
{
    std::fprintf(stderr, "lesson fuzzer: %s: %s %s\n", f->Name().c_str(), c ? c->Name().c_str() : "", what);
    std::abort();
}

// A modal box stands while a handler waits in it: the first button, as a pupil would.
void answerBoxes()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
        const auto buttons = box->buttons();
        if (!buttons.isEmpty())
            buttons.first()->click();
        else
            box->done(0);
    }
}

void checkControls(const TForm* f)
{
    for (int i = 0; i < f->ComponentCount(); ++i) {
        const auto* c = dynamic_cast<const TControl*>(f->Components(i));
        if (!c)
            continue;
        const long long l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
        // A size a rule made negative is kept as set (the widget shows nothing); none beyond the extent.
        if (l < -kExtent || t < -kExtent || l > kExtent || t > kExtent || w < -kExtent || h < -kExtent ||
            w > kExtent || h > kExtent)
            broken(f, c, "lies beyond the extent");
        // The widget where the bounds say, in its parent's client area (inside the parent's
        // border); unscaled, the form's pixels are the widget's.
        const QWidget* widget = c->Widget();
        if (!widget || widget->isWindow() || !c->Parent())
            continue;
        const int off = geometry::clientOffset(c->Parent()->Frame());
        const QRect expected(int(l) + off, int(t) + off, int(std::clamp<long long>(w, 0, geometry::kMaxShownSide)),
                             int(std::clamp<long long>(h, 0, geometry::kMaxShownSide)));
        if (widget->geometry() != expected) {
            std::fprintf(stderr, "widget %d,%d %dx%d, bounds %lld,%lld %lldx%lld\n", widget->x(), widget->y(),
                         widget->width(), widget->height(), l, t, w, h);
            broken(f, c, "stands elsewhere than its bounds");
        }
    }
}

struct Place {
    int left, top, width, height;
    bool operator==(const Place&) const = default;
};

Place placeOf(const TImage* i) { return {i->Left(), i->Top(), i->Width(), i->Height()}; }

// Where a fresh mood window puts its pictures at a client size: shown, then brought to that size.
Place freshMoodPlace(QSize client)
{
    static std::map<std::pair<int, int>, Place> seen;
    const auto key = std::make_pair(client.width(), client.height());
    if (auto it = seen.find(key); it != seen.end())
        return it->second;
    auto* fresh = new TForm7(Application);
    fresh->SetWindowState(wsNormal);
    fresh->Show();
    fuzz::settle();
    fresh->Widget()->resize(client);
    fuzz::settle();
    const Place p = fresh->Widget()->size() == client ? placeOf(fresh->Image1) : Place{-1, -1, -1, -1};
    delete fresh;
    fuzz::settle();
    return seen[key] = p;
}

void checkMood()
{
    TForm7* f = Form7;
    const Place one = placeOf(f->Image1), two = placeOf(f->Image2);
    if (!(one == two))
        broken(f, f->Image2, "is not where Image1 is");
    const int cw = f->Panel5->ClientWidth();
    if (one.width <= cw && (one.left < 0 || one.left + one.width > cw))
        broken(f, f->Image1, "is off a panel that can hold it");
    const Place fresh = freshMoodPlace(f->Widget()->size());
    if (fresh.width >= 0 && !(fresh == one)) {
        std::fprintf(stderr, "at %dx%d: %d,%d %dx%d; fresh %d,%d %dx%d\n", f->Widget()->width(), f->Widget()->height(),
                     one.left, one.top, one.width, one.height, fresh.left, fresh.top, fresh.width, fresh.height);
        broken(f, f->Image1, "stands elsewhere than in a fresh window of its size");
    }
}

void checkAll()
{
    for (int n = 0; n < 10; ++n)
        if (TForm* f = lessonWindow(n); f->Widget()->isVisible())
            checkControls(f);
    if (Form7->Widget()->isVisible())
        checkMood();
}

const Qt::Key kKeys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_PageDown,
                         Qt::Key_PageUp, Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                         Qt::Key_Home, Qt::Key_End,     Qt::Key_F11,   Qt::Key_F5,     Qt::Key_Escape,
                         Qt::Key_A};

QPoint pointIn(const QWidget* w, int a, int b)
{
    // Mostly inside, now and then a little outside (a drag leaving the window).
    return {a % (w->width() + 41) - 20, b % (w->height() + 41) - 20};
}

void applyStep(int kind, TForm* f, int a, int b)
{
    QWidget* w = f->Widget();
    if (!w->isVisible()) {
        f->Show();
        fuzz::settle();
    }
    QWindow* win = w->windowHandle();
    if (!win)
        return;
    switch (kind) {
    case 0:  // the window manager gives a size
        w->showNormal();
        w->resize(100 + a % 3900, 80 + b % 2200);
        break;
    case 1:  // maximized again
        w->showMaximized();
        break;
    case 2:  // pointer moves
        QTest::mouseMove(win, pointIn(w, a, b));
        QTest::mouseMove(win, pointIn(w, b, a));
        break;
    case 3:  // a click
        QTest::mouseClick(win, Qt::LeftButton, {}, pointIn(w, a, b));
        break;
    case 4: {  // a drag, perhaps out of the window
        QTest::mousePress(win, Qt::LeftButton, {}, pointIn(w, a, b));
        QTest::mouseMove(win, pointIn(w, b, a));
        QTest::mouseRelease(win, Qt::LeftButton, {}, pointIn(w, b, a));
        break;
    }
    default:  // a key
        QTest::keyClick(win, kKeys[a % (sizeof kKeys / sizeof kKeys[0])], b % 7 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
    fuzz::settle();
}

QtMessageHandler framework = nullptr;

// The test driver says so of every drag that leaves a window, which the steps do on purpose.
void quietDrags(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("Mouse event at")) || message.contains(QLatin1String("does not support raise")))
        return;
    framework(type, context, message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startApplication(argc, argv);
    framework = qInstallMessageHandler(quietDrags);
    TApplication::SetDefinitionRoot(":/lesson");
    QDir::setCurrent(QStringLiteral(SOURCE_DIR "/kit"));  // the reward window's talent bitmaps
    static QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &answerBoxes);
    boxes.start(2);
    CreateLessonWindows();
    fuzz::settle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each input from the same start: every lesson window hidden, maximized as designed.
    Application->SetFullScreen(false);
    for (int n = 0; n < 10; ++n) {
        TForm* f = lessonWindow(n);
        f->Hide();
        f->SetWindowState(wsMaximized);
    }
    fuzz::settle();
    for (std::size_t i = 0, steps = 0; i + 5 <= size && steps < 48; i += 5, ++steps) {
        const int kind = data[i] / 10 % 6;
        TForm* f = lessonWindow(data[i] % 10);
        applyStep(kind, f, (data[i + 1] << 8) | data[i + 2], (data[i + 3] << 8) | data[i + 4]);
        checkAll();
    }
    return 0;
}
