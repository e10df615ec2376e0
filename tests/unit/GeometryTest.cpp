// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's layout arithmetic, on integers alone.
#include "vcl/geometry/Geometry.h"

#include <QtTest>

using namespace vcl::geometry;

Q_DECLARE_METATYPE(vcl::geometry::Rect)
Q_DECLARE_METATYPE(vcl::geometry::Size)

namespace {

Frame singleBevel() { return Frame{true, 1, 0, 0}; }

Item aligned(Align a, Rect designed, int index)
{
    Item it;
    it.align = a;
    it.designed = designed;
    it.current = designed;
    it.creationIndex = index;
    return it;
}

}  // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void insets_data()
    {
        QTest::addColumn<int>("outerW");
        QTest::addColumn<int>("outerH");
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("bevel");
        QTest::addColumn<int>("innerBevel");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<Rect>("area");
        QTest::addColumn<Size>("client");
        // A 41 px bar with a single border and a 1 px bevel: 35 px inside.
        QTest::newRow("bar 1018x41") << 1018 << 41 << true << 1 << 0 << 0 << Rect{1, 1, 1012, 35} << Size{1018 - 4, 41 - 4};
        QTest::newRow("picture area 1018x589") << 1018 << 589 << true << 1 << 0 << 0 << Rect{1, 1, 1012, 583} << Size{1018 - 4, 589 - 4};
        QTest::newRow("no border, bevel") << 100 << 50 << false << 1 << 0 << 0 << Rect{1, 1, 98, 48} << Size{100, 50};
        QTest::newRow("bvNone, no border") << 37 << 35 << false << 0 << 0 << 0 << Rect{0, 0, 37, 35} << Size{37, 35};
        QTest::newRow("smaller than its frame") << 3 << 3 << true << 1 << 0 << 0 << Rect{1, 1, 0, 0} << Size{0, 0};  // 3 - 4 is no size
        // Both bevels of 1 px: 2 px on each side, 100 - 2 * 2 = 96 wide.
        QTest::newRow("outer and inner bevel") << 100 << 50 << false << 1 << 1 << 0 << Rect{2, 2, 96, 46} << Size{100, 50};
        // Inner bevel only, of 2 px: 40 - 4 = 36.
        QTest::newRow("inner bevel alone") << 40 << 30 << false << 0 << 2 << 0 << Rect{2, 2, 36, 26} << Size{40, 30};
        // Single border (client 96 x 46), bevels 1 + 1 and a border width of 3: 5 px inside it.
        QTest::newRow("bevels and border width") << 100 << 50 << true << 1 << 1 << 3 << Rect{5, 5, 96 - 10, 46 - 10}
                                                 << Size{96, 46};
    }
    void insets()
    {
        QFETCH(int, outerW);
        QFETCH(int, outerH);
        QFETCH(bool, single);
        QFETCH(int, bevel);
        QFETCH(int, innerBevel);
        QFETCH(int, borderWidth);
        QFETCH(Rect, area);
        QFETCH(Size, client);
        const Frame f{single, bevel, innerBevel, borderWidth};
        QCOMPARE(clientSize({outerW, outerH}, f), client);
        QCOMPARE(alignArea(client, f), area);
        QCOMPARE(clientOffset(f), single ? 2 : 0);
    }

    // The lesson frame: bottom bar across the window, the button panel at its right end, content above.
    void lessonFrame()
    {
        std::vector<Item> window = {aligned(Align::Client, {0, 0, 1018, 589}, 0),
                                    aligned(Align::Bottom, {0, 589, 1018, 41}, 1)};
        auto r = alignChildren({1920, 1017}, Frame{}, window);
        QCOMPARE(r[1], (Rect{0, 976, 1920, 41}));
        QCOMPARE(r[0], (Rect{0, 0, 1920, 976}));

        const Size barClient = clientSize({1920, 41}, singleBevel());
        std::vector<Item> bar = {aligned(Align::Right, {1, 1, 37, 35}, 0)};
        auto b = alignChildren(barClient, singleBevel(), bar);
        QCOMPARE(b[0], (Rect{1916 - 1 - 37, 1, 37, 35}));
    }

    void stackingOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Rect>("firstDesigned");
        QTest::addColumn<Rect>("secondDesigned");
        QTest::addColumn<Rect>("first");
        QTest::addColumn<Rect>("second");
        // Created in the order first, second; placed by designed position.
        QTest::newRow("top: lower one designed first")
            << int(Align::Top) << Rect{0, 41, 10, 49} << Rect{0, 0, 10, 41} << Rect{0, 41, 200, 49} << Rect{0, 0, 200, 41};
        QTest::newRow("top: in designed order")
            << int(Align::Top) << Rect{0, 0, 10, 41} << Rect{0, 41, 10, 41} << Rect{0, 0, 200, 41} << Rect{0, 41, 200, 41};
        QTest::newRow("bottom: the lowest sits at the edge")
            << int(Align::Bottom) << Rect{0, 50, 10, 20} << Rect{0, 80, 10, 20} << Rect{0, 60, 200, 20} << Rect{0, 80, 200, 20};
        QTest::newRow("left") << int(Align::Left) << Rect{30, 0, 30, 5} << Rect{0, 0, 20, 5} << Rect{20, 0, 30, 100}
                              << Rect{0, 0, 20, 100};
        // One designed place for both: the first created takes the edge.
        QTest::newRow("top: equal places in creation order")
            << int(Align::Top) << Rect{0, 0, 10, 20} << Rect{0, 0, 10, 30} << Rect{0, 0, 200, 20} << Rect{0, 20, 200, 30};
        QTest::newRow("left: equal places in creation order")
            << int(Align::Left) << Rect{5, 0, 30, 5} << Rect{5, 0, 20, 5} << Rect{0, 0, 30, 100} << Rect{30, 0, 20, 100};
        QTest::newRow("right: the rightmost sits at the edge")
            << int(Align::Right) << Rect{150, 0, 50, 5} << Rect{100, 0, 20, 5} << Rect{150, 0, 50, 100}
            << Rect{130, 0, 20, 100};
    }
    void stackingOrder()
    {
        QFETCH(int, kind);
        QFETCH(Rect, firstDesigned);
        QFETCH(Rect, secondDesigned);
        QFETCH(Rect, first);
        QFETCH(Rect, second);
        const Align a = static_cast<Align>(kind);
        std::vector<Item> items = {aligned(a, firstDesigned, 0), aligned(a, secondDesigned, 1)};
        auto r = alignChildren({200, 100}, Frame{}, items);
        QCOMPARE(r[0], first);
        QCOMPARE(r[1], second);
    }

    // Kinds take the space in the order top, bottom, left, right, client, whatever the creation order.
    void kindsOrder()
    {
        std::vector<Item> items = {aligned(Align::Client, {0, 0, 1, 1}, 0), aligned(Align::Right, {0, 0, 30, 1}, 1),
                                   aligned(Align::Left, {0, 0, 20, 1}, 2), aligned(Align::Bottom, {0, 0, 1, 10}, 3),
                                   aligned(Align::Top, {0, 0, 1, 15}, 4)};
        auto r = alignChildren({200, 100}, Frame{false, 1, 0, 0}, items);
        QCOMPARE(r[4], (Rect{1, 1, 198, 15}));
        QCOMPARE(r[3], (Rect{1, 89, 198, 10}));
        QCOMPARE(r[2], (Rect{1, 16, 20, 73}));
        QCOMPARE(r[1], (Rect{169, 16, 30, 73}));
        QCOMPARE(r[0], (Rect{21, 16, 148, 73}));
    }

    // A hidden aligned control of any kind leaves its space to the others; it gets the place it
    // would take (30 px at its edge of the 100 x 100 client).
    void hiddenTakesNoSpace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Rect>("hidden");
        QTest::newRow("top") << int(Align::Top) << Rect{0, 0, 100, 30};
        QTest::newRow("bottom") << int(Align::Bottom) << Rect{0, 70, 100, 30};
        QTest::newRow("left") << int(Align::Left) << Rect{0, 0, 30, 100};
        QTest::newRow("right") << int(Align::Right) << Rect{70, 0, 30, 100};
    }
    void hiddenTakesNoSpace()
    {
        QFETCH(int, kind);
        QFETCH(Rect, hidden);
        std::vector<Item> items = {aligned(static_cast<Align>(kind), {0, 0, 30, 30}, 0),
                                   aligned(Align::Client, {0, 0, 1, 1}, 1)};
        items[0].visible = false;
        auto r = alignChildren({100, 100}, Frame{}, items);
        QCOMPARE(r[0], hidden);
        QCOMPARE(r[1], (Rect{0, 0, 100, 100}));
    }

    void anchors_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("end");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("len");
        QTest::addColumn<int>("designedParent");
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("newPos");
        QTest::addColumn<int>("newLen");
        QTest::newRow("left only keeps all") << true << false << 24 << 403 << 447 << 900 << 24 << 403;
        QTest::newRow("left+right: width follows") << true << true << 8 << 433 << 447 << 900 << 8 << 886;
        QTest::newRow("left+right: narrower") << true << true << 8 << 433 << 447 << 400 << 8 << 386;
        QTest::newRow("left+right: never below 0") << true << true << 8 << 10 << 447 << 100 << 8 << 0;
        QTest::newRow("right only keeps the distance") << false << true << 100 << 20 << 200 << 300 << 200 << 20;
        // centre 24 + 201.5 = 225.5 of 447; at 894: 451, less 201.5 = 249.5 -> 250
        QTest::newRow("none: centre proportional, half rounds up") << false << false << 24 << 403 << 447 << 894 << 250 << 403;
        // centre 131 of 447 -> 131*900/447 = 263.76 ; -12 = 251.76 -> 252
        QTest::newRow("none: rounds to nearest") << false << false << 119 << 24 << 447 << 900 << 252 << 24;
        QTest::newRow("none: same parent, same place") << false << false << 119 << 24 << 447 << 447 << 119 << 24;
        // centre 2 + 461 = 463 of 1010; at 505: 231.5 -> 232, less 461 = -229 (the left edge's
        // -229.5 rounds up too, not away from zero)
        QTest::newRow("none: a half rounds up left of the parent too") << false << false << 2 << 922 << 1010 << 505 << -229 << 922;
        // centre 463 of 1010; at 790: 362.15 -> 362, less 461 = -99
        QTest::newRow("none: left of the parent, to nearest") << false << false << 2 << 922 << 1010 << 790 << -99 << 922;
        QTest::newRow("none: shrinking below the control") << false << false << 10 << 100 << 120 << 60 << -20 << 100;
    }
    void anchors()
    {
        QFETCH(bool, start);
        QFETCH(bool, end);
        QFETCH(int, pos);
        QFETCH(int, len);
        QFETCH(int, designedParent);
        QFETCH(int, parent);
        QFETCH(int, newPos);
        QFETCH(int, newLen);
        int p = 0, l = 0;
        anchorAxis(start, end, pos, len, designedParent, parent, p, l);
        QCOMPARE(p, newPos);
        QCOMPARE(l, newLen);
    }

    void anchoredItemFollowsParentClient()
    {
        Item it;
        it.anchors = {true, false, true, false};  // left and right, vertically floating
        it.designed = {8, 32, 433, 29};
        it.designedParent = {447, 531};
        const Rect r = anchored(it, {700, 1062});
        QCOMPARE(r.left, 8);
        QCOMPARE(r.width, 686);
        QCOMPARE(r.height, 29);
        QCOMPARE(r.top, 79);  // centre 46.5/531 of 1062 = 93, less 14.5 = 78.5 -> 79
    }

    void minimumSizes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("result");
        QTest::newRow("above") << 700 << 599 << 700;
        QTest::newRow("below") << 300 << 599 << 599;
        QTest::newRow("no minimum") << 10 << 0 << 10;
    }
    void minimumSizes()
    {
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(int, result);
        QCOMPARE(atLeast(value, minimum), result);
    }

    void alignedMinimumWidth()
    {
        std::vector<Item> items = {aligned(Align::Left, {0, 0, 100, 1}, 0)};
        items[0].minWidth = 250;
        auto r = alignChildren({400, 100}, Frame{}, items);
        QCOMPARE(r[0], (Rect{0, 0, 250, 100}));
    }
};

QTEST_APPLESS_MAIN(GeometryTest)
#include "GeometryTest.moc"
