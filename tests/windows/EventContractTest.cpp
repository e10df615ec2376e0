// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's event contract on a form of its own: timers that keep their period when told
// what they already have, the event loop that only the main form's closing ends.
#include "WindowTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace vcl;

namespace {

class TRulesProbe : public TForm {
public:
    TPanel* Panel1 = nullptr;
    TTimer* Timer1 = nullptr;
    int ticks = 0;
    QStringList events;

    explicit TRulesProbe(TComponent* owner) : TForm(owner, "TRulesProbe")
    {
        LoadDefinition("rules", {VCL_MEMBER(Panel1), VCL_MEMBER(Timer1)},
                       {VCL_HANDLER(TRulesProbe, FormShow), VCL_HANDLER(TRulesProbe, FormResize),
                        VCL_HANDLER(TRulesProbe, Timer1Timer)});
    }
    void FormShow(TObject*) { events << QStringLiteral("show"); }
    void FormResize(TObject*) { events << QStringLiteral("resize"); }
    void Timer1Timer(TObject*) { ++ticks; }
};

// Runs the event loop for `ms`, calling `poke` every 50 ms.
void pokeFor(int ms, const std::function<void()>& poke)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        poke();
        QTest::qWait(50);
    }
}

// Runs a nested event loop for at most `ms`: the code it ends with when nothing ended it first.
int loopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, [&loop] { loop.exit(7); });
    return loop.exec();
}

}  // namespace

class EventContractTest : public QObject {
    Q_OBJECT

    TRulesProbe* main_ = nullptr;   // the first form made: the main form
    TRulesProbe* other_ = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        TApplication::SetDefinitionRoot(FIXTURES_DIR "/rules");
        Application->CreateForm(main_);
        Application->CreateForm(other_);
        TApplication::SetDefinitionRoot(":/lesson");
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(main_));
    }

    void init()
    {
        other_->Timer1->SetEnabled(false);
        other_->Timer1->SetInterval(300);
        other_->ticks = 0;
    }

    // Told every 50 ms what it already has, a 300 ms timer still ticks on its period: 900 ms
    // give it 3 ticks (2 at the least, for a busy machine); restarted each time, it never would.
    void unchangedEnabledKeepsThePeriod()
    {
        other_->Timer1->SetEnabled(true);
        pokeFor(900, [&] { other_->Timer1->SetEnabled(true); });
        QVERIFY2(other_->ticks >= 2, qPrintable(QString::number(other_->ticks)));
    }

    void unchangedIntervalKeepsThePeriod()
    {
        other_->Timer1->SetEnabled(true);
        pokeFor(900, [&] { other_->Timer1->SetInterval(300); });
        QVERIFY2(other_->ticks >= 2, qPrintable(QString::number(other_->ticks)));
    }

    // A change restarts the period: changed every 50 ms between 1000 and 1001 ms, a period
    // never passes in 1.5 s.
    void changedIntervalRestarts()
    {
        other_->Timer1->SetInterval(1000);
        other_->Timer1->SetEnabled(true);
        unsigned next = 1001;
        pokeFor(1500, [&] {
            other_->Timer1->SetInterval(next);
            next = next == 1001 ? 1000 : 1001;
        });
        QCOMPARE(other_->ticks, 0);
    }

    void disabledDoesNotTick()
    {
        QTest::qWait(700);
        QCOMPARE(other_->ticks, 0);
        QVERIFY(!other_->Timer1->Running());
    }

    // Shown, and shown again while visible: OnShow once, before the first OnResize.
    void showOrder()
    {
        other_->events.clear();
        other_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(other_->Widget()));
        other_->Show();
        QCoreApplication::processEvents();
        QCOMPARE(other_->events.value(0), QStringLiteral("show"));
        QCOMPARE(other_->events.count(QStringLiteral("show")), 1);
        QVERIFY(other_->events.contains(QStringLiteral("resize")));
    }

    // The last window on screen closed, by the window system as a user does, or a message box
    // answered while no window is on screen: the loop goes on (only the main form ends it).
    void lastWindowClosedKeepsTheLoop()
    {
        if (!other_->Widget()->isVisible()) {
            other_->Show();
            QVERIFY(QTest::qWaitForWindowExposed(other_->Widget()));
        }
        QVERIFY(!main_->Widget()->isVisible());
        QTimer::singleShot(50, other_->Widget(), [this] { other_->Widget()->close(); });
        QCOMPARE(loopFor(1000), 7);
        QVERIFY(!other_->Widget()->isVisible());

        // Qt ends only the application's own loop by itself: this one, as the lesson runs it.
        MessageBoxProbe probe;
        QTimer::singleShot(50, other_->Widget(), [] { ShowMessage("the only window"); });
        QTimer::singleShot(1500, other_->Widget(), [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(probe.boxes.size(), 1);
    }

    // Closing the main form ends the loop (last: the application is done after it).
    void closingTheMainFormEndsTheLoop()
    {
        main_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(main_->Widget()));
        QTimer::singleShot(50, main_->Widget(), [this] { main_->Close(); });
        QElapsedTimer t;
        t.start();
        QCOMPARE(loopFor(5000), 0);
        QVERIFY(t.elapsed() < 4000);
    }
};

VCL_WINDOW_TEST_MAIN(EventContractTest, (void)0)
#include "EventContractTest.moc"
