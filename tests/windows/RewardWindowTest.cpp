// SPDX-License-Identifier: GPL-3.0-or-later
// The reward window for real, offscreen: the unseen first pass from program start, the talent
// pictures drawn on show with their failure boxes, the hand-over rules of the five timer handlers,
// and what a transparent talent lets through of the coins.
#include "WindowTest.h"

#include "reward/RewardState.h"
#include "reward/RewardWindow.h"
#include "shell/Startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <bit>

using namespace vcl;

namespace {

const char* const kText = "Could not load or display bitmap";

QList<TTimer*> timers() { return {Form11->Timer1, Form11->Timer2, Form11->Timer3, Form11->Timer4, Form11->Timer5}; }
QList<TImage*> talents() { return {Form11->i1, Form11->i2, Form11->i3, Form11->i4, Form11->i5}; }

int enabledMask()
{
    int m = 0;
    for (int k = 0; k < 5; ++k)
        if (timers()[k]->Enabled())
            m |= 1 << k;
    return m;
}

// Gives the shown window an outer size (the offscreen platform does not maximize).
void setOuterSize(int width, int height)
{
    QWidget* w = widgetOf(Form11);
    const int fw = w->frameGeometry().width() - w->width(), fh = w->frameGeometry().height() - w->height();
    w->resize(width - fw, height - fh);
    QCoreApplication::processEvents();
}

// Runs the chain to its end by calling the enabled timer's handler, tick after tick, as the
// event loop would but without waiting out the intervals; at most one timer is ever enabled.
// After `resizeAfter` ticks (none if negative) the window takes the outer size `second`.
// Returns the most timers seen enabled at once; `ticks` counts each timer's ticks.
int driveToEnd(int resizeAfter = -1, QSize second = {}, QList<int>* ticks = nullptr)
{
    void (TForm11::*handlers[])(TObject*) = {&TForm11::Timer1Timer, &TForm11::Timer2Timer, &TForm11::Timer3Timer,
                                            &TForm11::Timer4Timer, &TForm11::Timer5Timer};
    int most = 0;
    for (int n = 0; n < 100000 && enabledMask() != 0; ++n) {
        if (n == resizeAfter) {
            // Stopped while the size changes: the real timers must not tick in its events.
            const int running = enabledMask();
            for (TTimer* t : timers())
                t->SetEnabled(false);
            setOuterSize(second.width(), second.height());
            for (int k = 0; k < 5; ++k)
                timers()[k]->SetEnabled((running >> k) & 1);
        }
        const int mask = enabledMask();
        most = std::max(most, static_cast<int>(std::popcount(static_cast<unsigned>(mask))));
        const int k = std::countr_zero(static_cast<unsigned>(mask));
        if (ticks)
            ++(*ticks)[k];
        (Form11->*handlers[k])(timers()[k]);
    }
    return most;
}

void stopAll()
{
    for (TTimer* t : timers())
        t->SetEnabled(false);
}

// How many pixels of an image's picture are near a colour.
int countNear(const TImage* image, int r, int g, int b)
{
    int n = 0;
    for (int py = 0; py < image->PictureHeight(); ++py)
        for (int px = 0; px < image->PictureWidth(); ++px) {
            const TColor c = image->PicturePixel(px, py);
            if (std::abs(GetRValue(c) - r) < 12 && std::abs(GetGValue(c) - g) < 12 && std::abs(GetBValue(c) - b) < 12)
                ++n;
        }
    return n;
}

}  // namespace

class RewardWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    QString original_;

    // A fresh folder to run in, holding the given files (name in the folder -> source path).
    void runIn(const QString& name, const QList<std::pair<QString, QString>>& files)
    {
        const QString dir = work_.filePath(name);
        QVERIFY(QDir().mkpath(dir));
        for (const auto& [to, from] : files)
            QVERIFY2(QFile::copy(from, dir + u'/' + to), qPrintable(from));
        QVERIFY(QDir::setCurrent(dir));
    }

    static QString kit(const char* file) { return QStringLiteral(SOURCE_DIR "/kit/") + QString::fromUtf8(file); }
    static QString fixture(const char* file) { return QStringLiteral(FIXTURES_DIR "/bitmaps/") + QString::fromUtf8(file); }

    // Hides the window and shows it again, as the first show does, answering every box.
    QList<BoxRecord> reshow()
    {
        stopAll();
        Form11->Hide();
        MessageBoxProbe probe;
        bool shownDuringBox = false;
        probe.onBox = [&](QMessageBox*) { shownDuringBox = shownDuringBox || widgetOf(Form11)->isVisible(); };
        Form11->Show();
        [&] { QVERIFY2(!shownDuringBox, "a box came after the window was displayed"); }();
        return probe.boxes;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        original_ = QDir::currentPath();
    }

    void cleanupTestCase()
    {
        stopAll();
        QDir::setCurrent(original_);
    }

    // From program start, before the window was ever shown.
    void definitionAndHiddenPass()
    {
        QVERIFY(!widgetOf(Form11)->isVisible());
        QCOMPARE(reward::x, 0);
        QCOMPARE(reward::y, 0);
        QVERIFY(Form11->Image1->HasPicture());
        QCOMPARE(Form11->Image1->PictureWidth(), 800);
        QCOMPARE(Form11->Image1->PictureHeight(), 600);
        QCOMPARE(Form11->Image1->Align(), alClient);
        QVERIFY(Form11->Image1->Stretch());
        QVERIFY(!Form11->Image1->Transparent());
        const int places[5][2] = {{16, 24}, {296, 32}, {408, 16}, {504, 200}, {512, 16}};
        for (int k = 0; k < 5; ++k) {
            TImage* i = talents()[k];
            QCOMPARE(i->Left(), places[k][0]);
            QCOMPARE(i->Top(), places[k][1]);
            QCOMPARE(i->Width(), 257);
            QCOMPARE(i->Height(), 260);
            QVERIFY(i->Transparent());
            QVERIFY(!i->HasPicture());
            QCOMPARE(i->Stretch(), k == 0);
            QCOMPARE(i->Enabled(), k != 2);
            QCOMPARE(timers()[k]->Enabled(), k == 0);
            QCOMPARE(timers()[k]->Interval(), k == 0 ? 30u : 1000u);
        }

        // The whole chain plays unseen on the restored size 696 x 479, one timer at a time. Timer 1
        // ticks for real; the later timers begin with the default second before their first tick
        // brings them to 30 ms; from there the test drives the ticks itself.
        QVERIFY(waitFor([] { return enabledMask() == 0b00010; }, 5000));
        QCOMPARE(Form11->Timer2->Interval(), 1000u);
        QVERIFY(Form11->Timer2->Running());
        QCOMPARE(driveToEnd(), 1);
        QCOMPARE(reward::x, 218);
        QCOMPARE(reward::y, 120);
        const int lefts[5] = {8, 428, 128, 308, 218};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(timers()[k]->Interval(), 30u);
            QCOMPARE(talents()[k]->Left(), lefts[k]);
            QCOMPARE(talents()[k]->Top(), 120);
            QVERIFY(!talents()[k]->HasPicture());
        }
        QVERIFY(!widgetOf(Form11)->isVisible());
    }

    // The first show in a folder without the talents: five plain boxes, all before the window is
    // displayed; then the coins alone and the animation started at the top centre.
    void allFiveMissing()
    {
        runIn(QStringLiteral("empty"), {});
        MessageBoxProbe probe;
        bool shownDuringBox = false;
        probe.onBox = [&](QMessageBox*) { shownDuringBox = shownDuringBox || widgetOf(Form11)->isVisible(); };
        Form11->Show();
        QVERIFY(!shownDuringBox);
        QCOMPARE(probe.boxes.size(), 5);
        for (const BoxRecord& b : probe.boxes) {
            QCOMPARE(b.title, QString::fromStdString(Application->Title()));
            QCOMPARE(b.icon, QMessageBox::NoIcon);
            QCOMPARE(b.text, QString::fromUtf8(kText));
            QCOMPARE(b.buttons, QStringList{QStringLiteral("OK")});
        }
        QVERIFY(widgetOf(Form11)->isVisible());
        // The show handler sees the maximized size: the screen's available area, 800 wide for the
        // window tests, so the centre column is 800 / 2 - 130.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().width(), 800);
        const int centre = 270;
        QCOMPARE(reward::x, centre);
        QCOMPARE(reward::y, 0);
        for (TImage* i : talents()) {
            QVERIFY(!i->HasPicture());
            QCOMPARE(i->Left(), centre);
            QCOMPARE(i->Top(), 0);
        }
        QCOMPARE(enabledMask(), 0b00001);

        // A second show of a visible window only brings it to the front.
        MessageBoxProbe again;
        Form11->Show();
        QCoreApplication::processEvents();
        QCOMPARE(again.boxes.size(), 0);

        // The empty images still run their steps: the chain ends as usual.
        // Here on 800 x 600 (this platform does not maximize): i1 slides from 270 by 15 to 0
        // (270 = 18 * 15), i5 stays at the centre, and the falls end at 180, the first step at
        // or below 600 / 2 - 130 = 170.
        stopAll();
        setOuterSize(800, 600);
        Form11->Timer1->SetEnabled(true);
        QCOMPARE(driveToEnd(), 1);
        QCOMPARE(Form11->i1->Left(), 0);
        QCOMPARE(Form11->i5->Left(), 270);
        QCOMPARE(reward::y, 180);
    }

    // One tick of each handler on the shown window, from a set state. The window is 800 x 600
    // outside: bound 170, centre 270; bounds 540 (timer 2), 133 (3), 406 (4).
    void tick_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<int>("enabled");  // timers enabled after the tick, bit k-1 for timer k

        QTest::newRow("timer 1 falls, re-centred") << 1 << 0 << 0 << 270 << 15 << true << 0b00001;
        QTest::newRow("timer 1 last fall step") << 1 << 270 << 165 << 270 << 180 << true << 0b00001;
        QTest::newRow("timer 1 slides to 0") << 1 << 15 << 180 << 0 << 180 << true << 0b00001;
        QTest::newRow("timer 1 hands over at -15") << 1 << 0 << 180 << 270 << 0 << false << 0b00010;
        QTest::newRow("timer 2 slides to 540") << 2 << 525 << 180 << 540 << 180 << true << 0b00010;
        QTest::newRow("timer 2 hands over at 555") << 2 << 540 << 180 << 270 << 0 << false << 0b00100;
        QTest::newRow("timer 3 slides to 135") << 3 << 150 << 180 << 135 << 180 << true << 0b00100;
        QTest::newRow("timer 3 hands over at 120") << 3 << 135 << 180 << 270 << 0 << false << 0b01000;
        QTest::newRow("timer 4 slides to 405") << 4 << 390 << 180 << 405 << 180 << true << 0b01000;
        QTest::newRow("timer 4 hands over at 420") << 4 << 405 << 180 << 270 << 0 << false << 0b10000;
        QTest::newRow("timer 5 falls") << 5 << 270 << 0 << 270 << 15 << true << 0b10000;
        QTest::newRow("timer 5 landed: stop") << 5 << 270 << 180 << 270 << 180 << false << 0b00000;
    }

    void tick()
    {
        QFETCH(int, k);
        QFETCH(int, x0);
        QFETCH(int, y0);
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(bool, moves);
        QFETCH(int, enabled);
        QVERIFY(widgetOf(Form11)->isVisible());
        stopAll();
        setOuterSize(800, 600);
        QCOMPARE(Form11->Width(), 800);
        QCOMPARE(Form11->Height(), 600);

        stopAll();
        TTimer* own = timers()[k - 1];
        own->SetEnabled(true);
        if (k > 1)
            own->SetInterval(1000);  // as before a later timer's first tick
        TImage* image = talents()[k - 1];
        image->SetLeft(-7);
        image->SetTop(-9);
        reward::x = x0;
        reward::y = y0;
        void (TForm11::*handlers[])(TObject*) = {&TForm11::Timer1Timer, &TForm11::Timer2Timer,
                                                &TForm11::Timer3Timer, &TForm11::Timer4Timer,
                                                &TForm11::Timer5Timer};
        (Form11->*handlers[k - 1])(own);
        // Read before any event can let a real timer tick.
        const int after = enabledMask();
        stopAll();
        QCOMPARE(after, enabled);
        QCOMPARE(reward::x, x1);
        QCOMPARE(reward::y, y1);
        QCOMPARE(image->Left(), moves ? x1 : -7);
        QCOMPARE(image->Top(), moves ? y1 : -9);
        QCOMPARE(own->Interval(), 30u);
    }

    // Whole passes of the shown window, its handlers ticked one after another from the place the
    // show handler starts them at: (W / 2 - 130, 0) for every image, timer 1 alone enabled. The
    // fall stops at the first step at or below H / 2 - 130; timer 1 slides left while x >= 0,
    // timer 2 right while x <= W - 260, timer 3 left while x >= W / 6, timer 4 right while
    // x <= W * 5 / 6 - 260; after each hand-over the next image falls from the top centre.
    void wholeRun_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("resizeAfter");  // ticks before the second size; -1: none
        QTest::addColumn<QSize>("second");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QPoint>("end");

        // Centre 386, bound 244: 17 falls to 255; i1 slides 386 -> 11 (25 steps, the 26th hands
        // over): 17 + 26 = 43 ticks; i2 386 -> 761 alike; i3 to 176 (14 steps, 32 ticks), i4 to
        // 596; i5 falls and stops: 17 + 1 = 18.
        QTest::newRow("1032x748") << QSize(1032, 748) << -1 << QSize() << QList<int>{11, 761, 176, 596, 386}
                                  << QList<int>(5, 255) << QList<int>{43, 43, 32, 32, 18} << QPoint(386, 255);
        // Centre 270, bound 170: 12 falls to 180; i1 rests on its bound 0, i2 on 540 (800 - 260).
        QTest::newRow("800x600: rests on bounds 0 and 540")
            << QSize(800, 600) << -1 << QSize() << QList<int>{0, 540, 135, 405, 270} << QList<int>(5, 180)
            << QList<int>{31, 31, 22, 22, 13} << QPoint(270, 180);
        // Bound 240 exactly: 16 falls end on it.
        QTest::newRow("1032x740: rests at bound 240")
            << QSize(1032, 740) << -1 << QSize() << QList<int>{11, 761, 176, 596, 386} << QList<int>(5, 240)
            << QList<int>{42, 42, 31, 31, 17} << QPoint(386, 240);
        // Bound 261 / 2 - 130 = 0: nothing falls; i1 270 -> 0 in 18 steps and the hand-over,
        // i3 to 135 (bound 800 / 6 = 133) in 9; i5 stops at once.
        QTest::newRow("800x261: no fall, slides on the top edge")
            << QSize(800, 261) << -1 << QSize() << QList<int>{0, 540, 135, 405, 270} << QList<int>(5, 0)
            << QList<int>{19, 19, 10, 10, 1} << QPoint(270, 0);
        // i1 falls 5 steps at 1032 x 748, then the window is 800 x 600: re-centred, bound 170.
        QTest::newRow("1032x748 resized to 800x600 in the first fall")
            << QSize(1032, 748) << 5 << QSize(800, 600) << QList<int>{0, 540, 135, 405, 270} << QList<int>(5, 180)
            << QList<int>{31, 31, 22, 22, 13} << QPoint(270, 180);
        // i1 and i2 at rest on 1032 x 748 (43 + 43 = 86 ticks), then i3 falls and slides on 800 x 600.
        QTest::newRow("1032x748 resized to 800x600 after two images")
            << QSize(1032, 748) << 86 << QSize(800, 600) << QList<int>{11, 761, 135, 405, 270}
            << QList<int>{255, 255, 180, 180, 180} << QList<int>{43, 43, 22, 22, 13} << QPoint(270, 180);
    }

    void wholeRun()
    {
        QFETCH(QSize, size);
        QFETCH(int, resizeAfter);
        QFETCH(QSize, second);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, tops);
        QFETCH(QList<int>, ticks);
        QFETCH(QPoint, end);
        QVERIFY(widgetOf(Form11)->isVisible());
        stopAll();
        setOuterSize(size.width(), size.height());
        QCOMPARE(Form11->Width(), size.width());
        QCOMPARE(Form11->Height(), size.height());
        const int centre = size.width() == 1032 ? 386 : 270;  // 1032 / 2 - 130, 800 / 2 - 130
        reward::x = centre;
        reward::y = 0;
        for (TImage* image : talents()) {
            image->SetLeft(centre);
            image->SetTop(0);
        }
        Form11->Timer1->SetEnabled(true);
        QList<int> counted(5, 0);
        QCOMPARE(driveToEnd(resizeAfter, second, &counted), 1);
        QList<int> l, t;
        for (TImage* image : talents()) {
            l << image->Left();
            t << image->Top();
        }
        QCOMPARE(counted, ticks);
        QCOMPARE(l, lefts);
        QCOMPARE(t, tops);
        QCOMPARE(QPoint(reward::x, reward::y), end);
    }

    // Only "3.bmp" missing: one box; the fourth image, i4, stays empty while i3 shows "4.bmp".
    void onlyThreeMissing()
    {
        runIn(QStringLiteral("no3"), {{QStringLiteral("1.bmp"), kit("1.bmp")}, {QStringLiteral("2.bmp"), kit("2.bmp")},
                                      {QStringLiteral("4.bmp"), kit("4.bmp")}, {QStringLiteral("5.bmp"), kit("5.bmp")}});
        const QList<BoxRecord> boxes = reshow();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QString::fromUtf8(kText));
        QVERIFY(!Form11->i4->HasPicture());
        // Each talent's own colour lies on its own image: the crossed pair included.
        const int colours[5][3] = {{242, 180, 24}, {196, 38, 46}, {52, 138, 76}, {0, 0, 0}, {127, 162, 204}};
        for (int k : {0, 1, 2, 4}) {
            TImage* i = talents()[k];
            QVERIFY(i->HasPicture());
            QCOMPARE(i->PictureWidth(), 257);
            QCOMPARE(i->PictureHeight(), 260);
            QCOMPARE(i->PicturePixel(0, 259), clWhite);
            QVERIFY2(countNear(i, colours[k][0], colours[k][1], colours[k][2]) > 500, i->Name().c_str());
        }
        QCOMPARE(countNear(Form11->i3, 224, 122, 56), 0);  // no copper of "3.bmp" on i3
        QCOMPARE(enabledMask(), 0b00001);
    }

    // Hostile files under the talents' names: a box each, no crash, and the images keep what
    // they had.
    void hostileFiles()
    {
        runIn(QStringLiteral("hostile"), {{QStringLiteral("1.bmp"), fixture("truncated-pixels.bmp")},
                                          {QStringLiteral("2.bmp"), fixture("absurd-100000x100000.bmp")},
                                          {QStringLiteral("3.bmp"), fixture("bad-magic.bmp")},
                                          {QStringLiteral("4.bmp"), fixture("huge-declared-8000x8000.bmp")},
                                          {QStringLiteral("5.bmp"), fixture("offset-past-end.bmp")}});
        const int green = countNear(Form11->i3, 52, 138, 76);
        QElapsedTimer t;
        t.start();
        const QList<BoxRecord> boxes = reshow();
        QCOMPARE(boxes.size(), 5);
        for (const BoxRecord& b : boxes)
            QCOMPARE(b.text, QString::fromUtf8(kText));
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(!Form11->i4->HasPicture());
        QCOMPARE(countNear(Form11->i3, 52, 138, 76), green);
        QVERIFY(green > 500);
    }

    // A talent larger than its image, drawn on the still empty i4: cut to 257 x 260; where the
    // bitmap is white the coins show, where it is coloured the talent shows.
    void transparency()
    {
        QImage big(300, 300, QImage::Format_RGB32);
        big.fill(Qt::white);
        for (int py = 20; py < 60; ++py)
            for (int px = 20; px < 60; ++px)
                big.setPixel(px, py, qRgb(200, 40, 40));
        for (int py = 250; py < 300; ++py)
            for (int px = 250; px < 300; ++px)
                big.setPixel(px, py, qRgb(40, 40, 200));
        const QString dir = work_.filePath(QStringLiteral("big"));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(big.save(dir + QStringLiteral("/3.bmp"), "BMP"));
        QVERIFY(QDir::setCurrent(dir));
        const QList<BoxRecord> boxes = reshow();
        QCOMPARE(boxes.size(), 4);  // the other four are missing here
        stopAll();

        TImage* i4 = Form11->i4;
        QCOMPARE(i4->PictureWidth(), 257);
        QCOMPARE(i4->PictureHeight(), 260);
        QCOMPARE(i4->PicturePixel(30, 30), RGB(200, 40, 40));
        QCOMPARE(i4->PicturePixel(5, 5), clWhite);
        QCOMPARE(i4->PicturePixel(256, 259), RGB(40, 40, 200));
        QCOMPARE(i4->PicturePixel(0, 259), clWhite);

        // Only i4 over the coins, at a known place.
        for (TImage* i : talents())
            i->SetLeft(-1000);
        i4->SetLeft(100);
        i4->SetTop(50);
        const QImage coins = widgetOf(Form11->Image1)->grab().toImage();
        const QImage window = widgetOf(Form11)->grab().toImage();
        QCOMPARE(window.pixelColor(100 + 30, 50 + 30), QColor(200, 40, 40));
        QCOMPARE(window.pixelColor(100 + 256, 50 + 259), QColor(40, 40, 200));
        for (const QPoint p : {QPoint(5, 5), QPoint(128, 130), QPoint(0, 259), QPoint(250, 10)})
            QCOMPARE(window.pixelColor(100 + p.x(), 50 + p.y()), coins.pixelColor(100 + p.x(), 50 + p.y()));
        QVERIFY(coins.pixelColor(105, 55) != QColor(Qt::white));
    }

    // Shown while a later timer of the unseen pass still runs: that timer is stopped, so only
    // the new pass moves an image.
    void showStopsARunningPass()
    {
        stopAll();
        Form11->Hide();
        Form11->Timer3->SetEnabled(true);
        QDir::setCurrent(work_.filePath(QStringLiteral("no3")));
        MessageBoxProbe probe;
        Form11->Show();
        QCOMPARE(enabledMask(), 0b00001);
        stopAll();
    }
};

VCL_WINDOW_TEST_MAIN(RewardWindowTest, CreateLessonWindows())
#include "RewardWindowTest.moc"
