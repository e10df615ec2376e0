// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols window with real mouse events: which highlight shows, which box a click opens, the
// capture while a button is held, the layer stack and the minimum size.
#include "WindowTest.h"

#include "shell/Startup.h"
#include "slides/PictureHotspotSlide.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QWindow>

using namespace vcl;
using namespace Qt::StringLiterals;
namespace {

const QString kFishText = QString::fromUtf8(
    "ЗНАК РЫБЫ был любимым символом христиан, потому что первые апостолы были рыбаками, а в слове "
    "'рыба' (по-гречески 'ихтис') зашифровано имя Иисуса Христа");
const QString kWellText =
    QString::fromUtf8("ПТИЦА НАД КОЛОДЦЕМ - символ души, которая пьет из колодца добра и любви");

QWidget* formWidget() { return widgetOf(Form2); }
QWindow* window() { return formWidget()->windowHandle(); }
QWidget* overlay() { return widgetOf(Form2->Image3); }

// Overlay coordinates to the window's, also for points outside the overlay or the window.
QPoint inWindow(QPoint p) { return overlay()->mapTo(formWidget(), p); }

// Real events through the window: Qt itself decides which widget gets them.
void moveTo(QPoint p) { QTest::mouseMove(window(), inWindow(p)); }
void clickAt(QPoint p) { QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(p)); }

// Sizes the window's client area as a user would, out of the maximized state.
void setClientSize(int w, int h)
{
    QWidget* fw = formWidget();
    if (fw->isMaximized()) {
        fw->showNormal();
        // The first restore takes the designed size; the user drags after that.
        QVERIFY(waitFor([] { return Form2->FrameSettled(); }));
    }
    fw->resize(w, h);
    QVERIFY(waitFor([&] { return fw->size() == QSize(w, h) && Form2->ClientWidth() == w && Form2->ClientHeight() == h; }));
}

bool fishShown() { return Form2->Image2->Visible() && widgetOf(Form2->Image2)->isVisible(); }
bool wellShown() { return Form2->Image4->Visible() && widgetOf(Form2->Image4)->isVisible(); }

// Yellow trace pixels inside a rectangle of the rendered picture area (the base picture has none
// over the symbols).
int yellowIn(const QRect& overlayRect)
{
    const QImage img = widgetOf(Form2->Panel2)->grab().toImage();
    const QRect r = overlayRect.translated(overlay()->pos());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 190 && c.blue() < 90)
                ++n;
        }
    return n;
}

// The points of each hotspot at the overlay sizes the tests take, first and last inside: the fish
// W/4 < x < W/2, H/5 < y < 2H/5, the well W/15 < x < W/4, 3H/4 < y < H, each quotient truncated.
struct Hotspots {
    QSize overlay;
    QRect fish, well;
};
const Hotspots kHotspots[] = {
    // 1012 / 4 = 253, 1012 / 2 = 506; 583 / 5 = 116, 1166 / 5 = 233; 1012 / 15 = 67, 1749 / 4 = 437.
    {{1012, 583}, QRect(QPoint(254, 117), QPoint(505, 232)), QRect(QPoint(68, 438), QPoint(252, 582))},
    // 694 / 4 = 173, 694 / 2 = 347; 513 / 5 = 102, 1026 / 5 = 205; 694 / 15 = 46, 1539 / 4 = 384.
    {{694, 513}, QRect(QPoint(174, 103), QPoint(346, 204)), QRect(QPoint(47, 385), QPoint(172, 512))},
    // Maximized on 800 x 800: 790 / 4 = 197, 790 / 2 = 395; 749 / 5 = 149, 1498 / 5 = 299;
    // 790 / 15 = 52, 2247 / 4 = 561.
    {{790, 749}, QRect(QPoint(198, 150), QPoint(394, 298)), QRect(QPoint(53, 562), QPoint(196, 748))},
};

const Hotspots& hotspots()
{
    for (const Hotspots& h : kHotspots)
        if (h.overlay == overlay()->size())
            return h;
    qFatal("no hotspots written down for an overlay of %d x %d", overlay()->width(), overlay()->height());
}

QRect fishRect() { return hotspots().fish; }
QRect wellRect() { return hotspots().well; }
QPoint fishCentre() { return fishRect().center(); }
QPoint wellCentre() { return wellRect().center(); }

}  // namespace

class PictureHotspotSlideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layersFillPictureAreaMaximized();
    void highlightIsDrawnOverPicture();
    void designedLayout();
    void hoverAndClick_data();
    void hoverAndClick();
    void leavingFromInsideKeepsHighlight();
    void dragOutOfWindowHidesBoth();
    void doubleClickShowsOneBox();
    void showClearsFlagsKeepsHighlight();
    void minimumSize_data();
    void minimumSize();
    void handOverHotspots_data();
    void handOverHotspots();
    void keyboardReachesSymbols();
};

void PictureHotspotSlideTest::initTestCase()
{
    QVERIFY(Form2);
    QVERIFY(!Form2->Image2->Visible());
    QVERIFY(!Form2->Image4->Visible());
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(formWidget()));
    QVERIFY(formWidget()->isMaximized());
}

void PictureHotspotSlideTest::layersFillPictureAreaMaximized()
{
    TPanel* p2 = Form2->Panel2;
    // The picture area takes everything above the 41 px bar; the layers its inner area.
    QCOMPARE(p2->Width(), Form2->ClientWidth());
    QCOMPARE(p2->Height(), Form2->ClientHeight() - 41);
    QCOMPARE(Form2->Panel1->Top(), p2->Height());
    for (TImage* img : {Form2->Image1, Form2->Image2, Form2->Image4, Form2->Image3}) {
        QCOMPARE(img->Left(), 1);
        QCOMPARE(img->Top(), 1);
        QCOMPARE(img->Width(), p2->Width() - 6);
        QCOMPARE(img->Height(), p2->Height() - 6);
        QCOMPARE(widgetOf(img)->geometry(), QRect(3, 3, p2->Width() - 6, p2->Height() - 6));
    }
    // Image1's size-to-picture flag gives way to the fill alignment.
    QVERIFY(Form2->Image1->AutoSize());
    QVERIFY(Form2->Image1->Width() != Form2->Image1->PictureWidth());
}

void PictureHotspotSlideTest::highlightIsDrawnOverPicture()
{
    // At the maximized size: the transparent overlay shows the layers under it.
    moveTo({2, 2});
    QCOMPARE(yellowIn(fishRect()), 0);
    QCOMPARE(yellowIn(wellRect()), 0);
    moveTo(fishCentre());
    QVERIFY(fishShown());
    QVERIFY2(yellowIn(fishRect()) > 500, "the fish trace is drawn");
    QCOMPARE(yellowIn(wellRect()), 0);
    moveTo(wellCentre());
    QVERIFY(!fishShown());
    QVERIFY(wellShown());
    QCOMPARE(yellowIn(fishRect()), 0);
    QVERIFY2(yellowIn(wellRect()) > 500, "the well trace is drawn");
    // Whatever shows, the overlay is the widget under the pointer.
    QCOMPARE(widgetOf(Form2->Panel2)->childAt(overlay()->geometry().topLeft() + wellCentre()), overlay());
    moveTo({2, 2});
    QVERIFY(!wellShown());
}

void PictureHotspotSlideTest::designedLayout()
{
    setClientSize(1018, 630);
    QCOMPARE(Form2->Panel2->Left(), 0);
    QCOMPARE(Form2->Panel2->Top(), 0);
    QCOMPARE(Form2->Panel2->Width(), 1018);
    QCOMPARE(Form2->Panel2->Height(), 589);
    QCOMPARE(Form2->Image3->Width(), 1012);
    QCOMPARE(Form2->Image3->Height(), 583);
    QCOMPARE(Form2->Panel1->Top(), 589);
    QCOMPARE(Form2->Panel1->Height(), 41);

    // The stack, bottom first, and what each layer holds.
    const QObjectList kids = widgetOf(Form2->Panel2)->children();
    QList<QWidget*> widgets;
    for (QObject* o : kids)
        if (auto* w = qobject_cast<QWidget*>(o))
            widgets << w;
    QCOMPARE(widgets, (QList<QWidget*>{widgetOf(Form2->Image1), widgetOf(Form2->Image2), widgetOf(Form2->Image4),
                                       widgetOf(Form2->Image3)}));
    for (TImage* img : {Form2->Image1, Form2->Image2, Form2->Image4}) {
        QVERIFY(img->HasPicture());
        QCOMPARE(img->PictureWidth(), 586);
        QCOMPARE(img->PictureHeight(), 445);
        QVERIFY(img->Stretch());
    }
    QVERIFY(!Form2->Image3->HasPicture());
    QVERIFY(Form2->Image3->Transparent());

    TLabel* l = Form2->Label1;
    QCOMPARE(QString::fromUtf8(l->Caption().c_str()), QString::fromUtf8("Докажите, что эти рисунки можно назвать притчами"));
    QCOMPARE(l->Parent(), Form2->Panel1);
    QCOMPARE(l->Left(), 8);
    QCOMPARE(l->Top(), 6);
    QVERIFY(l->Font().Bold);
    QCOMPARE(l->Font().Height, -19);
    QCOMPARE(l->Font().Charset, RUSSIAN_CHARSET);
    QCOMPARE(widgetOf(l)->font().pixelSize(), 19);
    QVERIFY(widgetOf(l)->font().bold());
    // Sized to its text, and inside the bar, clear of the next button.
    const QFontMetricsF fm(widgetOf(l)->font());
    QCOMPARE(l->Width(), qCeil(fm.horizontalAdvance(QString::fromUtf8(l->Caption().c_str()))));
    QCOMPARE(l->Height(), qCeil(fm.height()));
    QVERIFY(l->Top() + l->Height() <= Form2->Panel1->ClientHeight() - 1);
    QVERIFY(l->Left() + l->Width() < Form2->Panel3->Left());
    QCOMPARE(widgetOf(l)->geometry().topLeft(), QPoint(8 + 2, 6 + 2));
}

void PictureHotspotSlideTest::hoverAndClick_data()
{
    QTest::addColumn<QSize>("client");  // the window's client size: the overlay is 6 x 47 px smaller
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("fish");
    QTest::addColumn<bool>("well");
    QTest::addColumn<QString>("text");  // the one box a click there opens, empty for none

    // 1012 x 583: fish 253 < x < 506, 116 < y < 233; well 67 < x < 253, 437 < y < 583.
    const QSize designed(1018, 630);
    QTest::newRow("1012x583 fish 300,150") << designed << QPoint(300, 150) << true << false << kFishText;
    QTest::newRow("1012x583 fish first inside 254,117") << designed << QPoint(254, 117) << true << false << kFishText;
    QTest::newRow("1012x583 fish last inside 505,232") << designed << QPoint(505, 232) << true << false << kFishText;
    QTest::newRow("1012x583 well 150,500") << designed << QPoint(150, 500) << false << true << kWellText;
    QTest::newRow("1012x583 well first inside 68,438") << designed << QPoint(68, 438) << false << true << kWellText;
    QTest::newRow("1012x583 well last inside 252,582") << designed << QPoint(252, 582) << false << true << kWellText;
    QTest::newRow("1012x583 x=253 on bound, fish row") << designed << QPoint(253, 150) << false << false << QString();
    QTest::newRow("1012x583 x=253 on bound, well row") << designed << QPoint(253, 500) << false << false << QString();
    QTest::newRow("1012x583 x=506 on bound") << designed << QPoint(506, 150) << false << false << QString();
    QTest::newRow("1012x583 y=116 on bound") << designed << QPoint(300, 116) << false << false << QString();
    QTest::newRow("1012x583 y=233 on bound") << designed << QPoint(300, 233) << false << false << QString();
    QTest::newRow("1012x583 x=67 on bound") << designed << QPoint(67, 500) << false << false << QString();
    QTest::newRow("1012x583 y=437 on bound") << designed << QPoint(150, 437) << false << false << QString();
    QTest::newRow("1012x583 outside both 700,300") << designed << QPoint(700, 300) << false << false << QString();
    QTest::newRow("1012x583 top left corner 0,0") << designed << QPoint(0, 0) << false << false << QString();

    // 694 x 513: fish 173 < x < 347, 102 < y < 205; well 46 < x < 173, 384 < y < 513.
    const QSize small(700, 560);
    QTest::newRow("694x513 fish 250,150") << small << QPoint(250, 150) << true << false << kFishText;
    QTest::newRow("694x513 300,116 (a bound at 1012x583)") << small << QPoint(300, 116) << true << false << kFishText;
    QTest::newRow("694x513 well 100,450") << small << QPoint(100, 450) << false << true << kWellText;
    QTest::newRow("694x513 well last inside 172,512") << small << QPoint(172, 512) << false << true << kWellText;
    QTest::newRow("694x513 x=173 on bound") << small << QPoint(173, 150) << false << false << QString();
    QTest::newRow("694x513 x=347 on bound") << small << QPoint(347, 150) << false << false << QString();
    QTest::newRow("694x513 y=384 on bound") << small << QPoint(100, 384) << false << false << QString();
    QTest::newRow("694x513 x=46 on bound") << small << QPoint(46, 450) << false << false << QString();
    QTest::newRow("694x513 150,500 (the well at 1012x583)") << small << QPoint(150, 500) << false << true << kWellText;
    QTest::newRow("694x513 505,232 (the fish at 1012x583)") << small << QPoint(505, 232) << false << false << QString();
}

void PictureHotspotSlideTest::hoverAndClick()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, point);
    QFETCH(bool, fish);
    QFETCH(bool, well);
    QFETCH(QString, text);

    setClientSize(client.width(), client.height());
    QCOMPARE(Form2->Image3->Width(), client.width() - 6);
    QCOMPARE(Form2->Image3->Height(), client.height() - 47);

    // From inside each hotspot in turn: every move sets both highlights afresh.
    for (const QPoint from : {fishCentre(), wellCentre()}) {
        moveTo(from);
        QCOMPARE(fishShown(), from == fishCentre());
        QCOMPARE(wellShown(), from == wellCentre());
        moveTo(point);
        QCOMPARE(fishShown(), fish);
        QCOMPARE(wellShown(), well);
    }
    if (fish)
        QCOMPARE(widgetOf(Form2->Image2)->geometry(), widgetOf(Form2->Image1)->geometry());
    if (well)
        QCOMPARE(widgetOf(Form2->Image4)->geometry(), widgetOf(Form2->Image1)->geometry());

    MessageBoxProbe probe;
    clickAt(point);
    QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
    if (text.isEmpty()) {
        QCOMPARE(probe.boxes.size(), 0);
    } else {
        QCOMPARE(probe.boxes.size(), 1);
        const BoxRecord& b = probe.boxes.first();
        QCOMPARE(b.title, QStringLiteral("Confirm"));
        QCOMPARE(b.icon, QMessageBox::Question);
        QCOMPARE(b.text, text);
        QCOMPARE(b.buttons, QStringList{QStringLiteral("OK")});
    }
    // The click changes no highlight.
    QCOMPARE(fishShown(), fish);
    QCOMPARE(wellShown(), well);
}

void PictureHotspotSlideTest::leavingFromInsideKeepsHighlight()
{
    setClientSize(1018, 630);
    const QPoint fishInside(300, 150);
    moveTo(fishInside);
    QVERIFY(fishShown());

    // Straight down onto the bottom bar: the overlay hears nothing, the fish stays lit.
    const QPoint onBar = Form2->Panel1->Widget()->mapTo(formWidget(), QPoint(300, 20));
    QTest::mouseMove(window(), onBar);
    QVERIFY(fishShown());
    {
        MessageBoxProbe probe;
        QTest::mouseClick(window(), Qt::LeftButton, {}, onBar);
        QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
        QCOMPARE(probe.boxes.size(), 0);  // a click elsewhere does not reach the overlay
    }
    QVERIFY(fishShown());

    // Back over the picture, outside both: the highlight goes and a click there shows nothing.
    moveTo({700, 300});
    QVERIFY(!fishShown());
    MessageBoxProbe probe;
    clickAt({700, 300});
    QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
    QCOMPARE(probe.boxes.size(), 0);
}

void PictureHotspotSlideTest::dragOutOfWindowHidesBoth()
{
    setClientSize(1018, 630);
    MessageBoxProbe probe;
    moveTo({150, 500});
    QVERIFY(wellShown());
    QTest::mousePress(window(), Qt::LeftButton, {}, inWindow({150, 500}));
    // Held down, the moves keep coming to the overlay: over the fish it lights...
    moveTo({300, 150});
    QVERIFY(fishShown());
    QVERIFY(!wellShown());
    // ...and out of the window (left of it, then below it) nothing is lit.
    moveTo({-40, 150});
    QVERIFY(!fishShown());
    QVERIFY(!wellShown());
    moveTo({150, 500});
    QVERIFY(wellShown());
    moveTo({150, 700});
    QVERIFY(!fishShown());
    QVERIFY(!wellShown());
    // Released outside: no click.
    QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow({150, 700}));
    QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
    QCOMPARE(probe.boxes.size(), 0);
    QVERIFY(!fishShown());
    QVERIFY(!wellShown());

    // Moves without a button are the overlay's again only over it.
    moveTo({300, 151});
    QVERIFY(fishShown());
}

void PictureHotspotSlideTest::doubleClickShowsOneBox()
{
    setClientSize(1018, 630);
    moveTo({301, 152});
    QVERIFY(fishShown());
    MessageBoxProbe probe;
    QTest::mouseDClick(window(), Qt::LeftButton, {}, inWindow({301, 152}));
    QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
    QCOMPARE(probe.boxes.size(), 1);
    QCOMPARE(probe.boxes.first().text, kFishText);
}

void PictureHotspotSlideTest::showClearsFlagsKeepsHighlight()
{
    // Maximized, so that showing again puts the window, and the point under the pointer, back in place.
    formWidget()->showMaximized();
    QVERIFY(waitFor([] {
        const QSize avail = formWidget()->screen()->availableGeometry().size();
        return formWidget()->frameGeometry().size() == avail && Form2->Image3->Width() == formWidget()->width() - 6;
    }));
    const QPoint p = fishCentre();
    moveTo(p);
    QVERIFY(fishShown());
    Form2->Hide();
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(formWidget()));
    QCOMPARE(fishCentre(), p);
    // Shown again: the fish still lit, but a click with no move first says nothing.
    QVERIFY(fishShown());
    MessageBoxProbe probe;
    clickAt(p);
    QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
    QCOMPARE(probe.boxes.size(), 0);
    // The next move tests afresh.
    moveTo(p + QPoint(1, 1));
    clickAt(p + QPoint(1, 1));
    QCoreApplication::processEvents();  // a box opens inside the click; nothing comes later
    QCOMPARE(probe.boxes.size(), 1);
}

void PictureHotspotSlideTest::minimumSize_data()
{
    QTest::addColumn<QSize>("asked");  // client size the user drags to
    QTest::addColumn<QSize>("outer");  // outer size the window keeps
    QTest::newRow("300x200") << QSize(300, 200) << QSize(599, 525);
    QTest::newRow("800x200") << QSize(800, 200) << QSize(-1, 525);
    QTest::newRow("300x700") << QSize(300, 700) << QSize(599, -1);
}

void PictureHotspotSlideTest::minimumSize()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, outer);
    QWidget* fw = formWidget();
    if (fw->isMaximized()) {
        fw->showNormal();
        QVERIFY(waitFor([] { return Form2->FrameSettled(); }));  // the restore's own geometry first
    }
    fw->resize(asked);
    QTest::qWait(20);
    const int frameW = fw->frameGeometry().width() - fw->width();
    const int frameH = fw->frameGeometry().height() - fw->height();
    QCOMPARE(Form2->Width(), outer.width() < 0 ? asked.width() + frameW : outer.width());
    QCOMPARE(Form2->Height(), outer.height() < 0 ? asked.height() + frameH : outer.height());
    // Layout follows the smallest window too: the layers still fill the area above the bar.
    QCOMPARE(Form2->Image3->Height(), Form2->ClientHeight() - 47);
}

void PictureHotspotSlideTest::handOverHotspots_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hand");
    // 1012 x 583: fish 253 < x < 506, 116 < y < 233; well 67 < x < 253, 437 < y < 583.
    QTest::newRow("fish 300,150") << QPoint(300, 150) << true;
    QTest::newRow("well 150,500") << QPoint(150, 500) << true;
    QTest::newRow("x=253 on bound") << QPoint(253, 150) << false;
    QTest::newRow("beside both 700,300") << QPoint(700, 300) << false;
}

void PictureHotspotSlideTest::handOverHotspots()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hand);
    setClientSize(1018, 630);
    moveTo({700, 300});
    QVERIFY(!overlay()->testAttribute(Qt::WA_SetCursor));
    moveTo(point);
    QCOMPARE(overlay()->testAttribute(Qt::WA_SetCursor), hand);
    if (hand)
        QCOMPARE(overlay()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form2->Image3->Cursor(), hand ? crHandPoint : crDefault);
    // Out again, the pointer takes its plain shape.
    moveTo({700, 300});
    QCOMPARE(Form2->Image3->Cursor(), crDefault);
}

using namespace Qt::StringLiterals;
// The keyboard reaches the symbols: Tab gives the fish, then the well, then the next button, and
// round again; a focused symbol is outlined as under the pointer and Return or Space explains it;
// a screen reader finds each one, by its name, as the focused child of the picture. Nothing is focused before Tab.
void PictureHotspotSlideTest::keyboardReachesSymbols()
{
    if (formWidget()->isMaximized() == false)
        formWidget()->showMaximized();
    moveTo(QPoint(2, 2));  // in neither hotspot: both highlights hidden
    QVERIFY(!fishShown() && !wellShown());
    QVERIFY(Form2->Widget()->focusWidget() == nullptr || Form2->Image3->FocusedPart() < 0);
    QCOMPARE(Form2->Image3->FocusedPart(), -1);
    // A click on the picture does not take the focus.
    clickAt(QPoint(2, 2));
    QCOMPARE(Form2->Image3->FocusedPart(), -1);
    QVERIFY(!overlay()->hasFocus());

    formWidget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(formWidget()));

    // Key x -> focused part (-1 off the picture), fish shown, well shown, box text.
    struct Step { Qt::Key key; Qt::KeyboardModifiers mods; int part; bool fish; bool well; QString box; };
    const Step steps[] = {
        {Qt::Key_Tab, {}, 0, true, false, {}},
        {Qt::Key_Space, {}, 0, true, false, kFishText},
        {Qt::Key_Return, {}, 0, true, false, kFishText},
        {Qt::Key_Tab, {}, 1, false, true, {}},
        {Qt::Key_Return, {}, 1, false, true, kWellText},
        {Qt::Key_Space, {}, 1, false, true, kWellText},
        {Qt::Key_Tab, {}, -1, false, false, {}},  // the next button
        {Qt::Key_Tab, {}, 0, true, false, {}},    // round again
        {Qt::Key_Tab, Qt::ShiftModifier, -1, false, false, {}},
        {Qt::Key_Tab, Qt::ShiftModifier, 1, false, true, {}},
        {Qt::Key_Tab, Qt::ShiftModifier, 0, true, false, {}},
    };
    for (const Step& st : steps) {
        MessageBoxProbe probe;
        QTest::keyClick(window(), st.key, st.mods);
        const QString what = QString::number(int(st.key)) + u' ' + QString::number(st.part) + u' ' +
                             QString::number(Form2->Image3->FocusedPart()) + u' ' +
                             (QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) : u"none"_s);
        QVERIFY2(waitFor([&] { return Form2->Image3->FocusedPart() == st.part; }, 1000), qPrintable(what));
        QCOMPARE(fishShown(), st.fish);
        QCOMPARE(wellShown(), st.well);
        if (st.box.isEmpty()) {
            QVERIFY(probe.boxes.isEmpty());
        } else {
            QCOMPARE(probe.boxes.size(), 1);
            QCOMPARE(probe.boxes[0].text, st.box);
            QCOMPARE(probe.boxes[0].icon, QMessageBox::Question);
            // The window manager gives the window back its activation once the box has gone.
            formWidget()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(formWidget()));
            QCOMPARE(Form2->Image3->FocusedPart(), st.part);
        }
        // What a screen reader asks of the focus: the picture's focused child, by its name.
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(overlay());
        QVERIFY(picture);
        QAccessibleInterface* focused = picture->focusChild();
        if (st.part < 0) {
            QVERIFY(widgetOf(Form2->SpeedButton1)->hasFocus());
            QVERIFY(!focused || focused->role() != QAccessible::Graphic || focused->parent() != picture);
        } else {
            QVERIFY(focused);
            QCOMPARE(focused->text(QAccessible::Name), st.part == 0 ? u"Знак рыбы"_s : u"Птица над колодцем"_s);
            QVERIFY(focused->state().focused && focused->state().focusable);
        }
    }
    // The lesson stayed on this window: Return on a symbol is the symbol's.
    QVERIFY(!AsForm(Form3)->Showing());
    // The pointer recomputes the highlights as always.
    moveTo(QPoint(3, 4));
    QVERIFY(!fishShown() && !wellShown());
}

VCL_WINDOW_TEST_MAIN(PictureHotspotSlideTest, CreateLessonWindows())
#include "PictureHotspotSlideTest.moc"
