// SPDX-License-Identifier: GPL-3.0-or-later
// The mood picture window with real mouse events: its controls and texts, the pictures' sizing
// and anchoring on show and resize, the face the pointer asks for, the capture while a button is
// held, and what the pupil sees.
#include "WindowTest.h"

#include "shell/Startup.h"
#include "slides/MoodRevealSlide.h"

#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

QWidget* formWidget() { return widgetOf(Form7); }
QWindow* window() { return formWidget()->windowHandle(); }
QWidget* overlay() { return widgetOf(Form7->Image3); }

// Overlay coordinates to the window's, also for points outside the overlay or the window.
QPoint inWindow(QPoint p) { return overlay()->mapTo(formWidget(), p); }
QPoint inWindow(const TControl* c, QPoint p) { return widgetOf(c)->mapTo(formWidget(), p); }

// Real events through the window: Qt itself decides which widget gets them.
void moveTo(QPoint p) { QTest::mouseMove(window(), inWindow(p)); }

// Sizes the window's client area as a user would, out of the maximized state.
void setClientSize(int w, int h)
{
    QWidget* fw = formWidget();
    if (fw->isMaximized()) {
        // The first restore takes the designed outer size and place; the user drags after that.
        static bool restoredOnce = false;
        fw->showNormal();
        QVERIFY(waitFor([&] { return !fw->isMaximized(); }));
        if (!restoredOnce)
            QVERIFY(waitFor([&] { return fw->frameGeometry() == QRect(-1, -2, 1028, 741); }));
        restoredOnce = true;
        QVERIFY(waitFor([] { return Form7->FrameSettled(); }));
    }
    fw->resize(w, h);
    QVERIFY(waitFor([&] { return fw->size() == QSize(w, h) && Form7->ClientWidth() == w && Form7->ClientHeight() == h; }));
}

bool happyShown() { return Form7->Image2->Visible() && widgetOf(Form7->Image2)->isVisible(); }

QStringList lines(const TMemo* m)
{
    QStringList out;
    for (int i = 0; i < m->Lines()->Count(); ++i)
        out << QString::fromStdString(m->Lines()->Strings(i));
    return out;
}

QImage picture(const char* name)
{
    QImage img(QStringLiteral(":/lesson/assets/pictures/%1.jpg").arg(QLatin1String(name)));
    return img.convertToFormat(QImage::Format_RGB32);
}

TColor colourAt(const QImage& img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

// Mean difference per channel between two images of the same size inside a rectangle.
double meanDifference(const QImage& a, const QImage& b, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue());
        }
    return sum / (3.0 * r.width() * r.height());
}

}  // namespace

class MoodRevealSlideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Form7);
        // Visible from creation: the window first comes up smiling.
        QVERIFY(Form7->Image2->Visible());
        Form7->Show();
        QVERIFY(QTest::qWaitForWindowExposed(formWidget()));
        QVERIFY(formWidget()->isMaximized());
    }

    void smilesBeforeAnyMove()
    {
        QVERIFY(happyShown());
        // The offscreen screen is 800 x 800; maximized, the client area is 796 x 796.
        QCOMPARE(QSize(Form7->ClientWidth(), Form7->ClientHeight()), QSize(796, 796));
        // On show the sizing rule runs first at the designed size (527 -> 922 wide), then the
        // panel grows and moves the pictures' centre, 463 of 1010, to 463 * 786 / 1010 = 360.32
        // -> 360, left 360 - 461 = -101; then the resize handler sizes them from 796 - 180 = 616:
        // 616 * 7 / 4 = 1078. (Moved from the designed 856 at 2 it would be 335 - 428 = -93.)
        QCOMPARE(Form7->Panel5->Height(), 616);
        for (TImage* img : {Form7->Image1, Form7->Image2}) {
            QCOMPARE(img->Left(), -101);
            QCOMPARE(img->Top(), 1);
            QCOMPARE(img->Height(), 616);
            QCOMPARE(img->Width(), 1078);
        }
    }

    void controls()
    {
        QCOMPARE(QString::fromStdString(Form7->Caption()), QString());
        TPanel* header = Form7->Panel2;
        QCOMPARE(header->Parent(), static_cast<TWinControl*>(Form7));
        QCOMPARE(header->Align(), alTop);
        QCOMPARE(header->Top(), 0);
        QCOMPARE(header->Height(), 41);
        QCOMPARE(header->Width(), Form7->ClientWidth());
        for (TPanel* p : {Form7->Panel2, Form7->Panel3, Form7->Panel4, Form7->Panel5}) {
            QCOMPARE(p->BorderStyle(), TBorderStyle::bsSingle);
            QCOMPARE(p->BevelOuter(), TBevelCut::bvRaised);
            QCOMPARE(p->BevelWidth(), 1);
            QCOMPARE(p->Caption(), String());
        }
        QCOMPARE(Form7->Panel3->Align(), alClient);
        QCOMPARE(Form7->Panel3->Top(), 41);
        QCOMPARE(Form7->Panel3->Height(), Form7->ClientHeight() - 82);
        QCOMPARE(Form7->Panel4->Parent(), static_cast<TWinControl*>(Form7->Panel3));
        QCOMPARE(Form7->Panel4->Align(), alBottom);
        QCOMPARE(Form7->Panel4->Height(), 92);
        QCOMPARE(Form7->Panel5->Parent(), static_cast<TWinControl*>(Form7->Panel3));
        QCOMPARE(Form7->Panel5->Align(), alClient);
        QCOMPARE(Form7->Panel5->Color(), clWhite);
        QCOMPARE(widgetOf(Form7->Panel5)->palette().color(QPalette::Window), QColor(255, 255, 255));

        TLabel* l = Form7->Label1;
        QCOMPARE(QString::fromStdString(l->Caption()), u"Проверим, приумножили ли вы свои таланты."_s);
        QCOMPARE(l->Parent(), static_cast<TWinControl*>(header));
        QCOMPARE(l->Left(), 16);
        QCOMPARE(l->Top(), 8);
        QCOMPARE(l->Font().Name, String("MS Sans Serif"));
        QCOMPARE(l->Font().Height, -21);
        QCOMPARE(l->Font().Color, clBlue);
        QCOMPARE(l->Font().Charset, RUSSIAN_CHARSET);
        QVERIFY(!l->Font().Bold && !l->Font().Italic);
        QCOMPARE(widgetOf(l)->font().pixelSize(), 21);
        QCOMPARE(widgetOf(l)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        const QFontMetricsF fm(widgetOf(l)->font());
        QCOMPARE(l->Width(), qCeil(fm.horizontalAdvance(QString::fromStdString(l->Caption()))));
        QCOMPARE(l->Height(), qCeil(fm.height()));
        QVERIFY(l->Top() + l->Height() <= header->ClientHeight());

        TMemo* m = Form7->Memo1;
        QCOMPARE(m->Parent(), static_cast<TWinControl*>(Form7->Panel4));
        QCOMPARE(m->Align(), alClient);
        // The first, second and fifth lines begin with five blanks; the second and third end with one.
        QCOMPARE(lines(m), (QStringList{
            u"     Продолжите индийскую притчу в соответствии с жанром."_s,
            u"     Человек убегал от тигра. Не заметив обрыва, он споткнулся и завис над ним, случайно схватившись за "_s,
            u"ветвь дерева. Под ним - пропасть. Над ним - рычащий тигр. Ветка, за которую он уцепился, готова "_s,
            u"сломаться."_s,
            u"     Человек глядит по сторонам и видит на расстоянии руки большую, вкусную землянику и ...."_s}));
        QVERIFY(m->ReadOnly());
        QVERIFY(m->WordWrap());
        QCOMPARE(m->ScrollBars(), ssVertical);
        QCOMPARE(m->Color(), clBtnFace);
        QCOMPARE(m->Font().Height, -19);
        QCOMPARE(m->Font().Color, clWindowText);
        QCOMPARE(m->Font().Charset, DEFAULT_CHARSET);
        auto* edit = qobject_cast<QTextEdit*>(widgetOf(m));
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->font().pixelSize(), 19);
        // The button face reaches the text's background, as painted.
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(240, 240, 240));
        const QImage shot = edit->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(240, 240, 240));

        // The stack, bottom first: sad, happy, the overlay.
        QList<QWidget*> stack;
        for (QObject* o : widgetOf(Form7->Panel5)->children())
            if (auto* w = qobject_cast<QWidget*>(o))
                stack << w;
        QCOMPARE(stack, (QList<QWidget*>{widgetOf(Form7->Image1), widgetOf(Form7->Image2), overlay()}));
        const QImage sad = picture("mood-sad"), happy = picture("mood-happy");
        for (TImage* img : {Form7->Image1, Form7->Image2}) {
            QVERIFY(img->Stretch());
            QCOMPARE(img->Align(), alNone);
            QCOMPARE(img->PictureWidth(), 700);
            QCOMPARE(img->PictureHeight(), 400);
            const TAnchors a = img->Anchors();
            QVERIFY(a.akTop && a.akBottom && !a.akLeft && !a.akRight);
        }
        // Each shows its own picture: they differ only at the mouth (x 408-519, y 184-247).
        // Reading a pixel decodes the sad picture before it was ever painted; it must still be
        // painted when it comes to the top (faceAsPainted).
        QCOMPARE(Form7->Image1->PicturePixel(300, 100), colourAt(sad, 300, 100));
        QVERIFY(Form7->Image1->PicturePixel(445, 219) != Form7->Image2->PicturePixel(445, 219));
        QCOMPARE(Form7->Image1->PicturePixel(445, 219), colourAt(sad, 445, 219));
        QCOMPARE(Form7->Image2->PicturePixel(445, 219), colourAt(happy, 445, 219));
        QVERIFY(!Form7->Image3->HasPicture());
        QCOMPARE(Form7->Image3->Align(), alClient);
        QVERIFY(Form7->Image3->OnMouseMove);
    }

    // From the designed place to a new client size: the platform moves each picture's centre to
    // its proportional place (rounded to the nearest pixel), then the resize handler sizes it from
    // the panel's outer height, keeping that left edge.
    void sizingAndAnchoring_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("panelHeight");  // client height - 41 - 41 - 4 - 2 - 92 = h - 180
        QTest::addColumn<int>("width");        // panelHeight * 700 / 400, truncated
        QTest::addColumn<int>("left");         // round(463 * (w - 10) / 1010) - 461, held in the panel
        // Designed: both pictures at 2 of the 1010 px client width, 922 wide: centre 463.
        QTest::newRow("1020x707 designed: 922.25") << QSize(1020, 707) << 527 << 922 << 2;
        // 463 * 1270 / 1010 = 582.19 -> 582; 590 * 7 / 4 = 1032.5
        QTest::newRow("1280x770: centre 582.19") << QSize(1280, 770) << 590 << 1032 << 121;
        // 463 * 1260 / 1010 = 577.60 -> 578 (truncating would give 577)
        QTest::newRow("1270x707: centre 577.60") << QSize(1270, 707) << 527 << 922 << 117;
        // 463 * 1515 / 1010 = 694.5 -> 695: a half rounds up
        QTest::newRow("1525x707: centre 694.5") << QSize(1525, 707) << 527 << 922 << 234;
        // 463 * 505 / 1010 = 231.5 -> 232; the left edge lies left of the panel
        QTest::newRow("515x707: centre 231.5") << QSize(515, 707) << 527 << 922 << -229;
        // 463 * 790 / 1010 = 362.15 -> 362; 420 * 7 / 4 = 735 fits in 790: -99 moves in to 0
        QTest::newRow("800x600: centre 362.15, moved in") << QSize(800, 600) << 420 << 735 << 0;
        // only taller: 720 * 7 / 4 = 1260 is wider than the 1010 panel: it covers it from 0
        QTest::newRow("1020x900: wider than the panel") << QSize(1020, 900) << 720 << 1260 << 0;
        // 463 * 690 / 1010 = 316.30 -> 316
        QTest::newRow("700x900: centre 316.30") << QSize(700, 900) << 720 << 1260 << -145;
    }
    void sizingAndAnchoring()
    {
        QFETCH(QSize, client);
        QFETCH(int, panelHeight);
        QFETCH(int, width);
        QFETCH(int, left);

        // Start each row from the designed state: the designed client size, pictures 2 px in.
        setClientSize(1020, 707);
        Form7->Image1->SetLeft(2);
        Form7->Image2->SetLeft(2);
        QCOMPARE(Form7->Image1->Width(), 922);

        setClientSize(client.width(), client.height());
        TPanel* p5 = Form7->Panel5;
        QCOMPARE(p5->Height(), panelHeight);
        QCOMPARE(p5->Width(), client.width() - 6);
        for (TImage* img : {Form7->Image1, Form7->Image2}) {
            QCOMPARE(img->Left(), left);
            QCOMPARE(img->Top(), 1);
            QCOMPARE(img->Height(), panelHeight);
            QCOMPARE(img->Width(), width);
            // Inside the panel's 2 px border.
            QCOMPARE(widgetOf(img)->geometry(), QRect(left + 2, 3, width, panelHeight));
        }
        // The overlay covers the panel's inner area, inside border and bevel.
        QCOMPARE(widgetOf(Form7->Image3)->geometry(), QRect(3, 3, client.width() - 12, panelHeight - 6));

        // What lies outside the client area is cut off: the lowest 5 rows of the pictures
        // (1 + panelHeight against panelHeight - 4) and whatever runs past the right edge.
        // The panel's own edge shows there: its inner bottom row and right column are light grey.
        const QImage shot = widgetOf(p5)->grab().toImage();
        const int pw = shot.width(), ph = shot.height();
        QCOMPARE(ph, panelHeight);
        const QColor light(227, 227, 227), white(255, 255, 255);
        for (int x = std::max(2, left + 2); x < std::min(pw - 2, left + 2 + width); ++x) {
            QVERIFY2(shot.pixelColor(x, ph - 2) == light, qPrintable(u"inner bottom edge at x=%1"_s.arg(x)));
            QVERIFY2(shot.pixelColor(x, ph - 1) == white, qPrintable(u"outer bottom edge at x=%1"_s.arg(x)));
        }
        if (left + 2 + width > pw - 2) {
            for (int y = 2; y < ph - 2; ++y)
                QVERIFY2(shot.pixelColor(pw - 2, y) == light, qPrintable(u"inner right edge at y=%1"_s.arg(y)));
        } else {
            // Right of the pictures the panel's white ground shows.
            QCOMPARE(shot.pixelColor(left + 2 + width + 2, ph / 2), white);
        }
    }

    // The place follows the size alone: whatever resizes came before, the pictures stand where
    // they stand after a single resize from the designed state to the last size.
    void placeWhateverThePath_data()
    {
        QTest::addColumn<QList<QSize>>("path");  // client sizes; an empty size: maximized
        QTest::addColumn<int>("left");           // the place at the last size, as for a fresh window
        QTest::addColumn<int>("width");
        const QSize max, designed(1020, 707);
        // Maximized: client 796 x 796, panel 786 wide inside, 616 high: 1078 wide, the centre
        // round(463 * 786 / 1010) = 360, left -101 (wider than the panel, so kept).
        QTest::newRow("maximize/restore three times") << QList<QSize>{max, designed, max, designed, max} << -101 << 1078;
        QTest::newRow("maximize/restore, ending restored") << QList<QSize>{max, designed, max, designed} << 2 << 922;
        // 200 x 200: 20 high, 35 wide, moved into the 190 px panel; back to the design: 2.
        QTest::newRow("trip to 200x200 and back") << QList<QSize>{QSize(200, 200), designed} << 2 << 922;
        QTest::newRow("200x200 then maximized") << QList<QSize>{max, designed, QSize(200, 200), max} << -101 << 1078;
        QTest::newRow("200x200 itself") << QList<QSize>{max, QSize(200, 200)} << 0 << 35;
        QTest::newRow("down to 12x190 and back") << QList<QSize>{QSize(12, 190), QSize(1020, 190), designed} << 2 << 922;
        // Odd widths one after another, ending at 1023: round(463 * 1013 / 1010) = 464, left 3.
        QTest::newRow("odd widths 1019 1021 1017 1023")
            << QList<QSize>{QSize(1019, 707), QSize(1021, 707), QSize(1017, 707), QSize(1023, 707)} << 3 << 922;
        // 1281 x 771: panel 1271, 591 high, 1034 wide; round(463 * 1271 / 1010) = 583, left 122.
        QTest::newRow("odd widths up to 1281x771")
            << QList<QSize>{QSize(1001, 707), QSize(1133, 651), QSize(1281, 771)} << 122 << 1034;
        // 800 x 600: 735 wide in 790, -99 moved in to 0; reached from larger and from smaller.
        QTest::newRow("800x600 from 1500x780") << QList<QSize>{QSize(1500, 780), QSize(800, 600)} << 0 << 735;
        QTest::newRow("800x600 from 300x300") << QList<QSize>{QSize(300, 300), QSize(800, 600)} << 0 << 735;
        // 1515 x 707: 922 in 1505: round(463 * 1505 / 1010) = 690, left 229.
        QTest::newRow("wide, narrow, wide 1515") << QList<QSize>{QSize(1515, 707), QSize(515, 707), QSize(1515, 707)} << 229 << 922;
    }
    void placeWhateverThePath()
    {
        QFETCH(QList<QSize>, path);
        QFETCH(int, left);
        QFETCH(int, width);
        setClientSize(1020, 707);
        for (const QSize& step : path) {
            if (step.isValid()) {
                setClientSize(step.width(), step.height());
            } else {
                formWidget()->showMaximized();
                QVERIFY(waitFor([] { return Form7->ClientWidth() == 796 && Form7->ClientHeight() == 796; }));
            }
        }
        for (TImage* img : {Form7->Image1, Form7->Image2}) {
            QCOMPARE(img->Left(), left);
            QCOMPARE(img->Width(), width);
            QCOMPARE(img->Top(), 1);
            QCOMPARE(widgetOf(img)->geometry().left(), left + 2);
        }
        // Within the panel's client area wherever it can hold the picture.
        const int client = Form7->Panel5->ClientWidth();
        if (width <= client)
            QVERIFY(left >= 0 && left + width <= client);
        else
            QVERIFY(left <= 0 && left + width >= client);
    }

    // The switch on real moves over the overlay: strict at half its width, whatever the size.
    void moodBound_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("overlayWidth");  // client width - 12
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("happy");
        const QSize designed(1020, 707);
        QTest::newRow("W=1008 x=504 on the middle") << designed << 1008 << 504 << false;
        QTest::newRow("W=1008 x=505") << designed << 1008 << 505 << true;
        QTest::newRow("W=1008 x=0") << designed << 1008 << 0 << false;
        QTest::newRow("W=1008 x=1007") << designed << 1008 << 1007 << true;
        // The pictures' own middle is at 1 + 461 = 462 of the overlay: not the threshold.
        QTest::newRow("W=1008 x=470 past the pictures' middle") << designed << 1008 << 470 << false;
        // 1007 / 2 = 503
        QTest::newRow("W=1007 x=503") << QSize(1019, 707) << 1007 << 503 << false;
        QTest::newRow("W=1007 x=504") << QSize(1019, 707) << 1007 << 504 << true;
        // after a resize the threshold follows: 1268 / 2 = 634, 503 / 2 = 251
        QTest::newRow("W=1268 x=634") << QSize(1280, 770) << 1268 << 634 << false;
        QTest::newRow("W=1268 x=635") << QSize(1280, 770) << 1268 << 635 << true;
        QTest::newRow("W=1268 x=505 (happy at 1008)") << QSize(1280, 770) << 1268 << 505 << false;
        QTest::newRow("W=503 x=251") << QSize(515, 707) << 503 << 251 << false;
        QTest::newRow("W=503 x=252") << QSize(515, 707) << 503 << 252 << true;
    }
    void moodBound()
    {
        QFETCH(QSize, client);
        QFETCH(int, overlayWidth);
        QFETCH(int, x);
        QFETCH(bool, happy);
        setClientSize(client.width(), client.height());
        QCOMPARE(Form7->Image3->Width(), overlayWidth);
        const int y = Form7->Image3->Height() / 2;
        // From the other side each time, so that the move itself sets the face.
        moveTo({happy ? 10 : overlayWidth - 10, y});
        QCOMPARE(happyShown(), !happy);
        moveTo({x, y});
        QCOMPARE(happyShown(), happy);
        // The pictures do not move with the face.
        QCOMPARE(widgetOf(Form7->Image2)->geometry(), widgetOf(Form7->Image1)->geometry());
    }

    // Leaving the picture area (header, task text, bottom bar, out of the window) keeps the face.
    void moodKeptWhenPointerLeaves()
    {
        setClientSize(1020, 707);
        const int W = Form7->Image3->Width(), H = Form7->Image3->Height();
        struct Place { const char* what; QPoint inWindowAt; };
        const QList<Place> places = {
            {"header, right half", inWindow(Form7->Panel2, {800, 20})},
            {"header, left half", inWindow(Form7->Panel2, {100, 20})},
            {"task text, right half", inWindow(Form7->Memo1, {800, 40})},
            {"task text, left half", inWindow(Form7->Memo1, {100, 40})},
            {"bottom bar", inWindow(Form7->Panel1, {700, 20})},
            {"panel edge right of the overlay", inWindow({W + 1, H / 2})},
            {"panel edge left of the overlay", inWindow({-1, H / 2})},
        };
        for (const bool happy : {true, false}) {
            moveTo({happy ? W - 20 : 20, H / 2});
            QCOMPARE(happyShown(), happy);
            for (const Place& p : places) {
                QTest::mouseMove(window(), p.inWindowAt);
                QVERIFY2(happyShown() == happy, p.what);
            }
        }
    }

    // A button pressed on the picture keeps the moves coming from anywhere: left of the overlay
    // (negative X) sad, right of it happy, also outside the window.
    void captureWhileDragging()
    {
        setClientSize(1020, 707);
        const int W = Form7->Image3->Width(), H = Form7->Image3->Height();
        moveTo({100, 200});
        QVERIFY(!happyShown());
        QTest::mousePress(window(), Qt::LeftButton, {}, inWindow({100, 200}));
        struct Step { const char* what; QPoint at; bool happy; };
        const QList<Step> steps = {
            {"right of the overlay, on the panel edge", {W + 1, 200}, true},
            {"left of the overlay, on the panel edge", {-1, 200}, false},
            {"out of the window to the right", {W + 80, 200}, true},
            {"out of the window to the left", {-60, 200}, false},
            {"down on the task text, right half", {W / 2 + 1, H + 40}, true},
            {"up on the header, left half", {W / 2, -30}, false},
            {"below the window, right half", {W - 5, H + 400}, true},
        };
        for (const Step& s : steps) {
            moveTo(s.at);
            QVERIFY2(happyShown() == s.happy, s.what);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow({W - 5, H + 400}));
        QVERIFY(happyShown());
        // Released: moves outside the overlay reach it no longer.
        QTest::mouseMove(window(), inWindow(Form7->Memo1, {100, 40}));
        QVERIFY(happyShown());
        moveTo({10, 10});
        QVERIFY(!happyShown());
    }

    // What the pupil sees: the happy or the sad mouth over the same scene.
    void faceAsPainted()
    {
        setClientSize(1020, 707);
        const int H = Form7->Panel5->Height(), Wp = Form7->Image1->Width();
        const int left = 2 + Form7->Image1->Left();  // in the panel's widget, inside its border
        // The mouth's blocks of the 700 x 400 pictures (x 408-519, y 184-247), as stretched.
        const QRect mouth(left + 408 * Wp / 700, 3 + 184 * H / 400, 111 * Wp / 700, 63 * H / 400);
        auto scaled = [&](const char* name) {
            QImage panel(widgetOf(Form7->Panel5)->size(), QImage::Format_RGB32);
            panel.fill(Qt::white);
            const QImage s = picture(name).scaled(Wp, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            for (int y = 0; y < panel.height() - 3; ++y)
                for (int x = 0; x < s.width() && x + left < panel.width(); ++x)
                    panel.setPixel(x + left, y + 3, s.pixel(x, y));
            return panel;
        };
        const QImage sad = scaled("mood-sad"), happy = scaled("mood-happy");
        QVERIFY(meanDifference(sad, happy, mouth) > 10);

        const int W = Form7->Image3->Width();
        moveTo({W - 30, 100});
        const QImage shotHappy = widgetOf(Form7->Panel5)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(meanDifference(shotHappy, happy, mouth) < 3, "the happy mouth is painted");
        moveTo({30, 100});
        const QImage shotSad = widgetOf(Form7->Panel5)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(meanDifference(shotSad, sad, mouth) < 3, "the sad mouth is painted");
        // Only the mouth changes.
        const QRect face(mouth.left() - 40, mouth.top() - 120, mouth.width() + 80, 100);
        QCOMPARE(meanDifference(shotHappy, shotSad, face), 0.0);
    }
};

VCL_WINDOW_TEST_MAIN(MoodRevealSlideTest, CreateLessonWindows())
#include "MoodRevealSlideTest.moc"
