// SPDX-License-Identifier: GPL-3.0-or-later
// The hotspot rule of the symbols picture: which points light the fish or the well.
#include "slides/Hotspots.h"

#include <QtTest>

class HotspotTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hotspots_data();
    void hotspots();
    void pointCounts_data();
    void pointCounts();
    void neverBoth();
    void bounds_data();
    void bounds();
};

void HotspotTest::hotspots_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("fish");
    QTest::addColumn<bool>("well");

    // Designed inner size 1012 x 583: fish 253 < x < 506, 116 < y < 233; well 67 < x < 253, 437 < y < 583.
    const int W = 1012, H = 583;
    QTest::newRow("1012x583 fish inside 300,150") << W << H << 300 << 150 << true << false;
    QTest::newRow("1012x583 fish first inside 254,117") << W << H << 254 << 117 << true << false;
    QTest::newRow("1012x583 fish last inside 505,232") << W << H << 505 << 232 << true << false;
    QTest::newRow("1012x583 x=253 on bound, fish row") << W << H << 253 << 150 << false << false;
    QTest::newRow("1012x583 x=506 on bound") << W << H << 506 << 150 << false << false;
    QTest::newRow("1012x583 y=116 on bound") << W << H << 300 << 116 << false << false;
    QTest::newRow("1012x583 y=233 on bound") << W << H << 300 << 233 << false << false;
    QTest::newRow("1012x583 fish column, middle row 300,300") << W << H << 300 << 300 << false << false;
    QTest::newRow("1012x583 well inside 150,500") << W << H << 150 << 500 << false << true;
    QTest::newRow("1012x583 well first inside 68,438") << W << H << 68 << 438 << false << true;
    QTest::newRow("1012x583 well last inside 252,582") << W << H << 252 << 582 << false << true;
    QTest::newRow("1012x583 x=253 on bound, well row") << W << H << 253 << 500 << false << false;
    QTest::newRow("1012x583 x=67 on bound") << W << H << 67 << 500 << false << false;
    QTest::newRow("1012x583 y=437 on bound") << W << H << 150 << 437 << false << false;
    QTest::newRow("1012x583 y=583 on bound") << W << H << 150 << 583 << false << false;
    QTest::newRow("1012x583 x=0 y=0 corner") << W << H << 0 << 0 << false << false;
    QTest::newRow("1012x583 right of picture 1100,150") << W << H << 1100 << 150 << false << false;
    QTest::newRow("1012x583 below picture 150,700") << W << H << 150 << 700 << false << false;
    QTest::newRow("1012x583 negative -150,-500") << W << H << -150 << -500 << false << false;
    QTest::newRow("1012x583 negative x, well row -150,500") << W << H << -150 << 500 << false << false;

    // 1274 x 716 (maximized on 1280 x 800): fish 318 < x < 637, 143 < y < 286; well 84 < x < 318, 537 < y < 716.
    const int W2 = 1274, H2 = 716;
    QTest::newRow("1274x716 fish inside 400,200") << W2 << H2 << 400 << 200 << true << false;
    QTest::newRow("1274x716 fish first inside 319,144") << W2 << H2 << 319 << 144 << true << false;
    QTest::newRow("1274x716 fish last inside 636,285") << W2 << H2 << 636 << 285 << true << false;
    QTest::newRow("1274x716 x=318 on bound, fish row") << W2 << H2 << 318 << 200 << false << false;
    QTest::newRow("1274x716 x=637 on bound") << W2 << H2 << 637 << 200 << false << false;
    QTest::newRow("1274x716 y=143 on bound") << W2 << H2 << 400 << 143 << false << false;
    QTest::newRow("1274x716 y=286 on bound") << W2 << H2 << 400 << 286 << false << false;
    QTest::newRow("1274x716 well inside 200,600") << W2 << H2 << 200 << 600 << false << true;
    QTest::newRow("1274x716 well first inside 85,538") << W2 << H2 << 85 << 538 << false << true;
    QTest::newRow("1274x716 well last inside 317,715") << W2 << H2 << 317 << 715 << false << true;
    QTest::newRow("1274x716 x=84 on bound") << W2 << H2 << 84 << 600 << false << false;
    QTest::newRow("1274x716 x=318 on bound, well row") << W2 << H2 << 318 << 600 << false << false;
    QTest::newRow("1274x716 y=537 on bound") << W2 << H2 << 200 << 537 << false << false;
    QTest::newRow("1274x716 y=716 on bound") << W2 << H2 << 200 << 716 << false << false;
    // A point inside the fish at the designed size is outside it here: the bounds follow the size.
    QTest::newRow("1274x716 designed fish point 300,150") << W2 << H2 << 300 << 150 << false << false;
}

void HotspotTest::hotspots()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, fish);
    QFETCH(bool, well);
    QCOMPARE(InFishHotspot(x, y, w, h), fish);
    QCOMPARE(InWellHotspot(x, y, w, h), well);
}

void HotspotTest::pointCounts_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("fish");
    QTest::addColumn<int>("well");
    // Every point of the picture and one past each edge, counted.
    // 1012 x 583: fish 254..505 x 117..232, well 68..252 x 438..582.
    QTest::newRow("1012x583") << 1012 << 583 << 252 * 116 << 185 * 145;
    // 1274 x 716: fish 319..636 x 144..285, well 85..317 x 538..715.
    QTest::newRow("1274x716") << 1274 << 716 << 318 * 142 << 233 * 178;
    // 40 x 9: fish 11..19 x 2 (one row: 9/5 = 1 < y < 18/5 = 3), well 3..9 x 7..8.
    QTest::newRow("40x9") << 40 << 9 << 9 * 1 << 7 * 2;
    // 4 x 4: the fish would be 1 < x < 2 and the well 0 < x < 1: no column either.
    QTest::newRow("4x4 lights nothing") << 4 << 4 << 0 << 0;
}

void HotspotTest::pointCounts()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, fish);
    QFETCH(int, well);
    int f = 0, k = 0;
    for (int x = -1; x <= w + 1; ++x)
        for (int y = -1; y <= h + 1; ++y) {
            f += InFishHotspot(x, y, w, h);
            k += InWellHotspot(x, y, w, h);
        }
    QCOMPARE(f, fish);
    QCOMPARE(k, well);
}

void HotspotTest::neverBoth()
{
    // At every size a window takes, a column lit by neither stands between the well and the fish
    // (the first column right of the well, 253 at 1012 wide), so a click never answers both and
    // never falls from one answer straight into the other. Sizes that break it are listed.
    QStringList faults;
    for (int w = 1; w <= 1300; ++w)
        for (int h : {9, 100, 583, 716, 800, 1080}) {
            const HotspotBounds fish = FishHotspotBounds(w, h), well = WellHotspotBounds(w, h);
            const int between = well.right;  // exclusive: the well's first column to the right
            if (between >= fish.left)
                faults << QStringLiteral("%1x%2: the fish begins at %3, the well ends before %4")
                              .arg(w).arg(h).arg(fish.left).arg(between);
            for (int y = -1; y <= h + 1; ++y)
                if (InFishHotspot(between, y, w, h) || InWellHotspot(between, y, w, h)) {
                    faults << QStringLiteral("%1x%2: %3,%4 is lit").arg(w).arg(h).arg(between).arg(y);
                    break;
                }
        }
    QCOMPARE(faults, QStringList{});
}

void HotspotTest::bounds_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QList<int>>("fish");  // left, top, right, bottom (right and bottom exclusive)
    QTest::addColumn<QList<int>>("well");
    // 1012 x 583: fish 253 < x < 506, 116 < y < 233; well 67 < x < 253, 437 < y < 583.
    QTest::newRow("1012x583") << 1012 << 583 << QList<int>{254, 117, 506, 233} << QList<int>{68, 438, 253, 583};
    // 1274 x 716: fish 318 < x < 637, 143 < y < 286; well 84 < x < 318, 537 < y < 716.
    QTest::newRow("1274x716") << 1274 << 716 << QList<int>{319, 144, 637, 286} << QList<int>{85, 538, 318, 716};
    // 7 x 9: fish 1 < x < 3, 1 < y < 3; well 0 < x < 1 (no column), 6 < y < 9.
    QTest::newRow("7x9") << 7 << 9 << QList<int>{2, 2, 3, 3} << QList<int>{1, 7, 1, 9};
}

void HotspotTest::bounds()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QList<int>, fish);
    QFETCH(QList<int>, well);
    const HotspotBounds f = FishHotspotBounds(w, h), k = WellHotspotBounds(w, h);
    QCOMPARE((QList<int>{f.left, f.top, f.right, f.bottom}), fish);
    QCOMPARE((QList<int>{k.left, k.top, k.right, k.bottom}), well);
    // The rectangle holds exactly the points the test finds inside, one past each edge included.
    for (int x = -2; x <= w + 2; ++x)
        for (int y = -2; y <= h + 2; ++y) {
            QCOMPARE(f.left <= x && x < f.right && f.top <= y && y < f.bottom, InFishHotspot(x, y, w, h));
            QCOMPARE(k.left <= x && x < k.right && k.top <= y && y < k.bottom, InWellHotspot(x, y, w, h));
        }
}

QTEST_APPLESS_MAIN(HotspotTest)
#include "HotspotTest.moc"
