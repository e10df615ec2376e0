// SPDX-License-Identifier: GPL-3.0-or-later
// The talents' chain of ticks as pure arithmetic: single ticks on their bounds and which timer runs
// next. Whole passes are played by the reward window itself (tests/windows/RewardWindowTest).
#include "reward/Animation.h"

#include <QtTest>

using reward::TickAction;

Q_DECLARE_METATYPE(TickAction)

class AnimationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which timer runs after a tick.
    void nextTimer_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<TickAction>("action");
        QTest::addColumn<int>("next");
        QTest::newRow("timer 1 falls: 1 again") << 1 << TickAction::Fall << 1;
        QTest::newRow("timer 3 slides: 3 again") << 3 << TickAction::Slide << 3;
        QTest::newRow("timer 1 hands over: 2") << 1 << TickAction::HandOver << 2;
        QTest::newRow("timer 4 hands over: 5") << 4 << TickAction::HandOver << 5;
        QTest::newRow("timer 5 stops: none") << 5 << TickAction::Stop << 0;
    }
    void nextTimer()
    {
        QFETCH(int, k);
        QFETCH(TickAction, action);
        QFETCH(int, next);
        QCOMPARE(reward::NextTimer(k, action), next);
    }

    void oneTick_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<TickAction>("action");
        QTest::addColumn<int>("newX");
        QTest::addColumn<int>("newY");

        // 1032 x 748: bound 244, centre 386.
        QTest::newRow("fall re-centres on the width") << 2 << 1032 << 748 << 100 << 240 << TickAction::Fall << 386 << 255;
        QTest::newRow("y on the bound: no fall") << 1 << 1032 << 758 << 386 << 249 << TickAction::Slide << 371 << 249;
        QTest::newRow("y one below the bound falls") << 1 << 1032 << 758 << 386 << 248 << TickAction::Fall << 386 << 263;
        QTest::newRow("x=11 passes 0: hand-over") << 1 << 1032 << 748 << 11 << 255 << TickAction::HandOver << 386 << 0;
        QTest::newRow("x=15 to 0 on bound") << 1 << 800 << 600 << 15 << 180 << TickAction::Slide << 0 << 180;
        QTest::newRow("x=525 to 540 on bound") << 2 << 800 << 600 << 525 << 180 << TickAction::Slide << 540 << 180;
        QTest::newRow("x=540 passes 540") << 2 << 800 << 600 << 540 << 180 << TickAction::HandOver << 270 << 0;
        QTest::newRow("timer 3 to 172 on bound") << 3 << 1032 << 748 << 187 << 255 << TickAction::Slide << 172 << 255;
        QTest::newRow("timer 3 x=176 passes 172") << 3 << 1032 << 748 << 176 << 255 << TickAction::HandOver << 386 << 0;
        QTest::newRow("timer 4 to 600 on bound") << 4 << 1032 << 748 << 585 << 255 << TickAction::Slide << 600 << 255;
        QTest::newRow("timer 4 x=596 passes 600") << 4 << 1032 << 748 << 596 << 255 << TickAction::HandOver << 386 << 0;
        // 1031 * 5 / 6 - 260 = 599; dividing first would give 595 and hand over here.
        QTest::newRow("timer 4 product before division") << 4 << 1031 << 748 << 584 << 255 << TickAction::Slide << 599 << 255;
        QTest::newRow("timer 5 landed stops, x y kept") << 5 << 1032 << 748 << 386 << 255 << TickAction::Stop << 386 << 255;
        QTest::newRow("timer 5 falls like the others") << 5 << 1032 << 748 << 386 << 240 << TickAction::Fall << 386 << 255;
        QTest::newRow("height 261: bound 0, slides at once") << 1 << 800 << 261 << 270 << 0 << TickAction::Slide << 255 << 0;
        QTest::newRow("height 262: bound 1, falls") << 1 << 800 << 262 << 270 << 0 << TickAction::Fall << 270 << 15;
        QTest::newRow("height 100: bound -80, timer 5 stops at once") << 5 << 800 << 100 << 270 << 0 << TickAction::Stop << 270 << 0;
    }

    void oneTick()
    {
        QFETCH(int, k);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(TickAction, action);
        QFETCH(int, newX);
        QFETCH(int, newY);
        const reward::TickResult t = reward::Tick(k, width, height, x, y);
        QCOMPARE(t.action, action);
        QCOMPARE(t.x, newX);
        QCOMPARE(t.y, newY);
    }

    void bounds_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bound");
        QTest::newRow("748") << 748 << 244;
        QTest::newRow("479") << 479 << 109;
        QTest::newRow("261") << 261 << 0;
        QTest::newRow("-1 truncates toward zero") << -1 << -130;
        QTest::newRow("-3 truncates toward zero") << -3 << -131;
    }

    void bounds()
    {
        QFETCH(int, height);
        QFETCH(int, bound);
        QCOMPARE(reward::FallBound(height), bound);
        QCOMPARE(reward::CentreColumn(height), bound);  // the same rule on the other axis
    }
};

QTEST_APPLESS_MAIN(AnimationTest)
#include "AnimationTest.moc"
