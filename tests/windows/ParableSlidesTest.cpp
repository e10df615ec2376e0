// SPDX-License-Identifier: GPL-3.0-or-later
// The four parable windows on the real forms, offscreen on a 1280 x 800 screen: their controls and
// texts as designed, the layout rules on show, on resize and after the next buttons, windows sized
// down to nothing and back.
#include "WindowTest.h"

#include "shell/Startup.h"
#include "slides/MoodRevealSlide.h"
#include "slides/ParableSlides.h"
#include "slides/PictureHotspotSlide.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdlib>

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

TForm* parable(int n)
{
    switch (n) {
    case 3: return Form3;
    case 4: return Form4;
    case 5: return Form5;
    default: return Form6;
    }
}

template <class T>
T* find(TForm* f, const QString& name)
{
    return dynamic_cast<T*>(f->FindComponent(name.toStdString()));
}

QString text(const String& s) { return QString::fromStdString(s); }

// The controls of the window that show this text.
QList<TControl*> showing(TForm* f, const QString& caption)
{
    QList<TControl*> out;
    for (int i = 0; i < f->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(f->Components(i)); c && text(c->Caption()) == caption)
            out << c;
    return out;
}

// The offscreen platform's window frame: 2 px on every side, no caption bar.
constexpr int kFrame = 4;

TImage* pictureOf(TForm* f) { return find<TImage>(f, u"Image1"_s); }

// The text column of Form3/Form4/Form5, the picture panel of Form6.
TPanel* ruledPanelOf(int n)
{
    return find<TPanel>(parable(n), n == 3 ? u"Panel3"_s : n == 6 ? u"Panel3"_s : u"Panel2"_s);
}

// Takes a window out of its maximized state. The first time the framework settles it to its
// designed outer size within 300 ms; a user's drag comes after that.
void restore(TForm* f)
{
    QWidget* w = f->Widget();
    static QSet<TForm*> restoredOnce;
    if (!w->isMaximized())
        return;
    w->showNormal();
    QVERIFY(waitFor([&] { return !w->isMaximized(); }));
    if (!restoredOnce.contains(f)) {
        restoredOnce.insert(f);
        QVERIFY(waitFor([f] { return f->FrameSettled(); }));
    }
}

// Gives a shown window an outer size as dragging its frame does.
void setOuterSize(TForm* f, int width, int height)
{
    restore(f);
    f->Widget()->resize(width - kFrame, height - kFrame);
    QVERIFY2(waitFor([&] { return f->Width() == width && f->Height() == height &&
                                  f->ClientWidth() == width - kFrame && f->ClientHeight() == height - kFrame; }),
             qPrintable(u"%1x%2, not %3x%4"_s.arg(width).arg(height).arg(f->Width()).arg(f->Height())));
}

void maximize(TForm* f)
{
    f->Widget()->showMaximized();
    QVERIFY(waitFor([&] { return f->Width() == 1280 && f->Height() == 800 && f->ClientWidth() == 1276; }));
}

}  // namespace

class ParableSlidesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void definitions_data();
    void definitions();
    void readingOrder_data();
    void readingOrder();
    void textsReadableAtDesignedSize_data();
    void textsReadableAtDesignedSize();
    void picturesCutOffByTheirColumn_data();
    void picturesCutOffByTheirColumn();
    void firstShow_data();
    void firstShow();
    void rules_data();
    void rules();
    void davidNathanSequence();
    void tinyWindows_data();
    void tinyWindows();
    void nextButtonReappliesTextPanel_data();
    void nextButtonReappliesTextPanel();
    void talentsNextButtonSetsQuestions();
};

void ParableSlidesTest::initTestCase()
{
    for (int n = 3; n <= 6; ++n) {
        QVERIFY(parable(n));
        QVERIFY(!parable(n)->Widget()->isVisible());
    }
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
    // As in the lesson, the picture slide comes first: the window frame is known from then on.
    Form2->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2->Widget()));
    QCOMPARE(Form2->Width() - Form2->ClientWidth(), kFrame);
}

void ParableSlidesTest::definitions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");  // exactly as the pupil reads it
    QTest::addColumn<int>("pixels");       // the text's height in pixels
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("oneLine");     // a heading or a line of a question, never wrapped
    QTest::newRow("Form3 title") << 3 << u"Притча \"Царь Давид и пророк Нафан\""_s << 24 << int(clBlue) << true;
    QTest::newRow("Form3 question 1") << 3 << u"1. Какая загадка содержится в этой притче?"_s << 19 << int(clWindowText) << true;
    QTest::newRow("Form3 question 2") << 3 << u"2. Почему Нафан не прямо осудил царя, а "_s << 19 << int(clWindowText) << true;
    QTest::newRow("Form3 question 2, line 2") << 3 << u"рассказал ему притчу?"_s << 19 << int(clWindowText) << true;
    QTest::newRow("Form3 question 3") << 3 << u"3. Какие истины открылись царю, подобно "_s << 19 << int(clWindowText) << true;
    QTest::newRow("Form3 question 3, line 2") << 3 << u"окну на рисунке?"_s << 19 << int(clWindowText) << true;
    QTest::newRow("Form3 question 4") << 3 << u"4. Кто победил - пророк или царь?"_s << 19 << int(clWindowText) << true;
    QTest::newRow("Form4 title") << 4 << u"Притча \"О неводе\""_s << 21 << int(clBlue) << true;
    QTest::newRow("Form4 parable") << 4 << u"     Подобна душа человеческая неводу, закинутому в море и захватившему разных рыб. Когда он наполнился, его вытащили на берег и, сев, хорошее собрали в сосуды, а худое выбросили вон."_s << 17 << int(clWindowText) << false;
    QTest::newRow("Form4 question 1") << 4 << u"     1. Как вы понимаете смысл этой притчи?"_s << 19 << int(clWindowText) << false;
    QTest::newRow("Form4 question 2") << 4 << u"     2. Почему это произведение названо притчей?"_s << 19 << int(clWindowText) << false;
    QTest::newRow("Form4 question 3") << 4 << u"     3. Бываете ли вы в роли рыбаков из притчи?"_s << 19 << int(clWindowText) << false;
    QTest::newRow("Form5 title") << 5 << u"Притча \"О сучке с бревном\""_s << 21 << int(clBlue) << true;
    QTest::newRow("Form5 parable") << 5 << u"Что ты смотришь на сучок в глазу брата твоего, а бревна в твоем глазе не чувствуешь... Лицемер! Вынь прежде бревно из твоего глаза и тогда увидишь, как вынуть сучок из глаза брата твоего"_s << 17 << int(clWindowText) << false;
    QTest::newRow("Form5 question 1") << 5 << u"   1. Какое художественное средство использовали авторы рисунка и притчи, чтобы с помощью видимых вещей помочь людям увидеть невидимое?"_s << 17 << int(clWindowText) << false;
    QTest::newRow("Form5 question 2") << 5 << u"   2. Чему учит притча?"_s << 17 << int(clWindowText) << false;
    QTest::newRow("Form5 question 3") << 5 << u"   3. Какую пословицу она напоминает?"_s << 17 << int(clWindowText) << false;
    QTest::newRow("Form6 title") << 6 << u"Притча о талантах"_s << 21 << int(clBlue) << true;
    QTest::newRow("Form6 question 1") << 6 << u"   1. Что обозначает слово \"талант\" в этой притче? "_s << 19 << int(clWindowText) << false;
    QTest::newRow("Form6 question 2") << 6 << u"   2. От чего предостерегает притча? "_s << 19 << int(clWindowText) << false;
    QTest::newRow("Form6 question 3") << 6 << u"   3. Какое крылатое выражение вы вспоминаете, слушая притчу? "_s << 19 << int(clWindowText) << false;
}

// Before any show: every text of the four windows as the pupil reads it, in its face, size and
// colour, found by its words alone (whichever control of the window shows it).
void ParableSlidesTest::definitions()
{
    QFETCH(int, n);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(int, colour);
    QFETCH(bool, oneLine);
    TForm* f = parable(n);
    const QList<TControl*> shown = showing(f, caption);
    QCOMPARE(shown.size(), 1);
    TControl* c = shown[0];
    QVERIFY(widgetOf(c)->isVisibleTo(f->Widget()));
    const QFont font = widgetOf(c)->font();
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(!font.bold() && !font.italic() && !font.underline());
#ifndef _WIN32
    // (On Windows the face is the one that Windows puts in its place: unit.PlatformTest.)
    QCOMPARE(font.family(), u"Liberation Sans Narrow"_s);
#endif
    // clBlue is pure blue, clWindowText black.
    QCOMPARE(widgetOf(c)->palette().color(QPalette::WindowText), colour == int(clBlue) ? QColor(0, 0, 255) : QColor(0, 0, 0));
    if (oneLine) {
        // Sized to its text on one line.
        const QFontMetricsF fm(font);
        QCOMPARE(c->Width(), qCeil(fm.horizontalAdvance(caption)));
        QCOMPARE(c->Height(), qCeil(fm.height()));
    }
}

void ParableSlidesTest::readingOrder_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texts");  // top to bottom in their column
    QTest::newRow("Form3") << 3 << QStringList{u"Притча \"Царь Давид и пророк Нафан\""_s, u"1. Какая загадка содержится в этой притче?"_s, u"2. Почему Нафан не прямо осудил царя, а "_s, u"рассказал ему притчу?"_s, u"3. Какие истины открылись царю, подобно "_s, u"окну на рисунке?"_s, u"4. Кто победил - пророк или царь?"_s};
    QTest::newRow("Form4") << 4 << QStringList{u"Притча \"О неводе\""_s, u"     Подобна душа человеческая неводу, закинутому в море и захватившему разных рыб. Когда он наполнился, его вытащили на берег и, сев, хорошее собрали в сосуды, а худое выбросили вон."_s, u"     1. Как вы понимаете смысл этой притчи?"_s, u"     2. Почему это произведение названо притчей?"_s, u"     3. Бываете ли вы в роли рыбаков из притчи?"_s};
    // The title heads the picture's column here; the questions have a column of their own.
    QTest::newRow("Form5") << 5 << QStringList{u"   1. Какое художественное средство использовали авторы рисунка и притчи, чтобы с помощью видимых вещей помочь людям увидеть невидимое?"_s, u"   2. Чему учит притча?"_s, u"   3. Какую пословицу она напоминает?"_s};
    QTest::newRow("Form6") << 6 << QStringList{u"Притча о талантах"_s, u"   1. Что обозначает слово \"талант\" в этой притче? "_s, u"   2. От чего предостерегает притча? "_s, u"   3. Какое крылатое выражение вы вспоминаете, слушая притчу? "_s};
}

// At the designed size the title stands above the questions and each question below the one
// before it, as the pupil reads them; the window shows its one picture, stretched.
void ParableSlidesTest::readingOrder()
{
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    TForm* f = parable(n);
    QVERIFY(!f->Widget()->isVisible());  // still the designed layout
    int bottom = -1;
    for (const QString& t : texts) {
        const QList<TControl*> shown = showing(f, t);
        QCOMPARE(shown.size(), 1);
        const QRect r(widgetOf(shown[0])->mapTo(f->Widget(), QPoint(0, 0)), widgetOf(shown[0])->size());
        QVERIFY2(r.top() >= bottom, qPrintable(t));
        bottom = r.bottom() + 1;
    }
    int pictures = 0;
    for (int i = 0; i < f->ComponentCount(); ++i)
        if (auto* image = dynamic_cast<TImage*>(f->Components(i))) {
            ++pictures;
            QVERIFY(image->HasPicture());
            QVERIFY(image->Stretch());
        }
    QCOMPARE(pictures, 1);
}

void ParableSlidesTest::textsReadableAtDesignedSize_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    for (const char* l : {"Label1", "Label2", "Label3", "Label6", "Label4", "Label7", "Label5"})
        QTest::addRow("Form3 %s", l) << 3 << QString::fromLatin1(l);
    for (const char* s : {"Label1", "StaticText1", "StaticText2", "StaticText3", "StaticText4"})
        QTest::addRow("Form4 %s", s) << 4 << QString::fromLatin1(s);
    for (const char* s : {"Label1", "StaticText1", "StaticText2", "StaticText3", "StaticText4"})
        QTest::addRow("Form5 %s", s) << 5 << QString::fromLatin1(s);
    for (const char* s : {"Label1", "StaticText1", "StaticText2", "StaticText3"})
        QTest::addRow("Form6 %s", s) << 6 << QString::fromLatin1(s);
}

// At the designed size no text loses words: a static text shows all its wrapped lines whole and
// none runs past its right edge; a label stays inside its panel's bevel.
void ParableSlidesTest::textsReadableAtDesignedSize()
{
    QFETCH(int, n);
    QFETCH(QString, name);
    TForm* f = parable(n);
    QVERIFY(!f->Widget()->isVisible());  // still the designed layout
    auto* c = find<TControl>(f, name);
    QVERIFY(c);
    const QFontMetrics fm(widgetOf(c)->font());
    if (auto* st = dynamic_cast<TStaticText*>(c)) {
        const std::vector<String> lines = st->WrappedLines();
        for (const String& l : lines) {
            const QString line = text(l);
            QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= st->Width(), qPrintable(line));
        }
        QCOMPARE(st->WholeLinesShown(), int(lines.size()));
    } else {
        QVERIFY(c->Left() >= 1);
        QVERIFY2(c->Left() + c->Width() <= c->Parent()->ClientWidth() - 1,
                 qPrintable(u"right edge %1 in %2"_s.arg(c->Left() + c->Width()).arg(c->Parent()->ClientWidth())));
    }
}

void ParableSlidesTest::picturesCutOffByTheirColumn_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QSize>("picture");  // the JPEG's own size
    QTest::addColumn<QRect>("bounds");   // the picture control in its column's client area
    QTest::addColumn<int>("visible");    // the column's inner height below the picture's top
    // Panel4 535 high: client 531, 1 px bevel at the bottom: 608 drawn, 529 seen.
    QTest::newRow("Form3") << 3 << u"Panel4"_s << QSize(568, 660) << QRect(1, 1, 553, 608) << 529;
    // Panel3 487 high: client 483, the picture from 42: 440 seen of 497.
    QTest::newRow("Form4") << 4 << u"Panel3"_s << QSize(706, 540) << QRect(1, 42, 699, 497) << 440;
    // Panel6 308 high: client 304: 302 seen of 497.
    QTest::newRow("Form5") << 5 << u"Panel6"_s << QSize(690, 398) << QRect(1, 1, 797, 497) << 302;
}

// The designed pictures are taller than their columns: stretched to their own bounds and cut
// off by the column's edge, not squeezed into it.
void ParableSlidesTest::picturesCutOffByTheirColumn()
{
    QFETCH(int, n);
    QFETCH(QString, column);
    QFETCH(QSize, picture);
    QFETCH(QRect, bounds);
    QFETCH(int, visible);
    TForm* f = parable(n);
    TImage* img = pictureOf(f);
    auto* col = find<TPanel>(f, column);
    QCOMPARE(img->Parent(), static_cast<TWinControl*>(col));
    QCOMPARE(QSize(img->PictureWidth(), img->PictureHeight()), picture);
    QCOMPARE(QRect(img->Left(), img->Top(), img->Width(), img->Height()), bounds);
    // The widget has the whole height, inside the column's 2 px edge; Qt clips it to the column.
    QCOMPARE(widgetOf(img)->geometry(), bounds.translated(2, 2));
    QCOMPARE(widgetOf(img)->parentWidget(), widgetOf(col));
    QCOMPARE(col->ClientHeight() - 1 - bounds.top(), visible);
    QVERIFY(visible < bounds.height());
}

void ParableSlidesTest::firstShow_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("panel");   // the ruled panel's width
    QTest::addColumn<QSize>("image");
    // Maximized: outer 1280 x 800, client 1276 x 796, content 755 high above the bar. The show
    // handler records the designed picture; the children are then aligned; the resize handler
    // sets the height from the width just aligned and only then the text panel's width.
    // Form3: picture 1276-6-451-6 = 813 wide, 813+(608-553) = 868 high; Panel3 (6*1280)/11 = 698,
    // which leaves the picture 1270-698-6 = 566 wide until the next resize.
    QTest::newRow("Form3") << 3 << 698 << QSize(566, 868);
    // Form4: picture 1276-312-6 = 958 wide, 958+(497-699) = 756 high; Panel2 (5*1280-1)/16 = 399,
    // which leaves it 1276-399-6 = 871 wide.
    QTest::newRow("Form4") << 4 << 399 << QSize(871, 756);
    // Form5: picture 1276-211-12 = 1053 wide, 1053+(497-797) = 753 high; Panel2 stays 211.
    QTest::newRow("Form5") << 5 << 211 << QSize(1053, 753);
    // Form6: the picture panel 755 high, (755*584)/850 = 518 wide; the picture fills it inside
    // border and bevel: 512 x 749.
    QTest::newRow("Form6") << 6 << 518 << QSize(512, 749);
}

// The first show: maximized, and the show handler records the designed picture size, so the
// offsets are +55, -202 and -300.
void ParableSlidesTest::firstShow()
{
    QFETCH(int, n);
    QFETCH(int, panel);
    QFETCH(QSize, image);
    TForm* f = parable(n);
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f->Widget()));
    QVERIFY(f->Widget()->isMaximized());
    QCOMPARE(QSize(f->Width(), f->Height()), QSize(1280, 800));
    QCOMPARE(f->ClientWidth(), 1276);
    TPanel* p = n == 5 ? find<TPanel>(f, u"Panel2"_s) : ruledPanelOf(n);
    QCOMPARE(p->Width(), panel);
    TImage* img = pictureOf(f);
    QCOMPARE(QSize(img->Width(), img->Height()), image);
    QCOMPARE(widgetOf(img)->size(), image);
    if (n == 6) {
        // The text panel fills the rest.
        TPanel* text = find<TPanel>(f, u"Panel2"_s);
        QCOMPARE(text->Left(), 518);
        QCOMPARE(text->Width(), 1276 - 518);
    }
}

void ParableSlidesTest::rules_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("outer");  // restored outer size; invalid: maximized (1280 x 800)
    QTest::addColumn<int>("panel");    // text panel (Form3..5) or picture panel (Form6)
    QTest::addColumn<int>("textPanel");  // Form6: the text panel filling the rest
    QTest::addColumn<QSize>("image");
    const QSize maximized;
    // The picture column's width once the text panel keeps its width: client 4 less than W.
    // Form3: picture = client - 12 - Panel3, height = width + 55.
    QTest::newRow("Form3 W=1024") << 3 << QSize(1024, 616) << 558 << 0 << QSize(1020 - 12 - 558, 450 + 55);
    QTest::newRow("Form3 W=1032") << 3 << QSize(1032, 616) << 562 << 0 << QSize(1028 - 12 - 562, 454 + 55);
    QTest::newRow("Form3 maximized W=1280") << 3 << maximized << 698 << 0 << QSize(1276 - 12 - 698, 566 + 55);
    // Form4: picture = client - Panel2 - 6, height = width - 202.
    QTest::newRow("Form4 W=1024") << 4 << QSize(1024, 562) << 319 << 0 << QSize(1020 - 319 - 6, 695 - 202);
    QTest::newRow("Form4 W=1032") << 4 << QSize(1032, 562) << 322 << 0 << QSize(1028 - 322 - 6, 700 - 202);
    QTest::newRow("Form4 W=1040") << 4 << QSize(1040, 562) << 324 << 0 << QSize(1036 - 324 - 6, 706 - 202);
    QTest::newRow("Form4 maximized W=1280") << 4 << maximized << 399 << 0 << QSize(1276 - 399 - 6, 871 - 202);
    // Form5: picture = client - 211 - 12, height = width - 300.
    QTest::newRow("Form5 W=1028") << 5 << QSize(1028, 551) << 211 << 0 << QSize(801, 501);
    QTest::newRow("Form5 W=1100") << 5 << QSize(1100, 551) << 211 << 0 << QSize(873, 573);
    QTest::newRow("Form5 maximized") << 5 << maximized << 211 << 0 << QSize(1053, 753);
    // Form6: picture panel (h * 584) / 850 for its height h = H - 4 - 41, at least 300; the text
    // panel the rest of the client width, at least 200; the picture fills the panel less 6.
    QTest::newRow("Form6 538 high") << 6 << QSize(1036, 583) << 369 << 1032 - 369 << QSize(363, 532);
    QTest::newRow("Form6 665 high") << 6 << QSize(1036, 710) << 456 << 1032 - 456 << QSize(450, 659);
    QTest::newRow("Form6 437 high") << 6 << QSize(1036, 482) << 300 << 1032 - 300 << QSize(294, 431);
    QTest::newRow("Form6 436 high (299 raised)") << 6 << QSize(1036, 481) << 300 << 1032 - 300 << QSize(294, 430);
    QTest::newRow("Form6 restored 1036x613") << 6 << QSize(1036, 613) << 390 << 1032 - 390 << QSize(384, 562);
    QTest::newRow("Form6 narrow 454 (text panel 200)") << 6 << QSize(454, 583) << 369 << 200 << QSize(363, 532);
    QTest::newRow("Form6 maximized") << 6 << maximized << 518 << 1276 - 518 << QSize(512, 749);
}

// The rules on the real forms. For the picture height, a second resize that keeps the width lets
// the picture take up the column the text panel rule left it.
void ParableSlidesTest::rules()
{
    QFETCH(int, n);
    QFETCH(QSize, outer);
    QFETCH(int, panel);
    QFETCH(int, textPanel);
    QFETCH(QSize, image);
    TForm* f = parable(n);
    QVERIFY(f->Widget()->isVisible());
    if (outer.isValid()) {
        setOuterSize(f, outer.width(), outer.height() + 1);
        setOuterSize(f, outer.width(), outer.height());
    } else {
        setOuterSize(f, 1280, 600);
        maximize(f);
    }
    TPanel* p = n == 5 ? find<TPanel>(f, u"Panel2"_s) : ruledPanelOf(n);
    QCOMPARE(p->Width(), panel);
    QCOMPARE(widgetOf(p)->width(), panel);
    TImage* img = pictureOf(f);
    QCOMPARE(QSize(img->Width(), img->Height()), image);
    if (n == 6) {
        TPanel* text = find<TPanel>(f, u"Panel2"_s);
        QCOMPARE(text->Left(), panel);
        QCOMPARE(text->Width(), textPanel);
        QCOMPARE(p->Height(), f->ClientHeight() - 41);
    } else {
        // The text column stands at the right end of the content.
        QCOMPARE(widgetOf(p)->mapTo(f->Widget(), QPoint(p->Width(), 0)).x(), f->ClientWidth() - (n == 3 ? 3 : 0));
    }
    // The title: at its designed place where it stands top left, else inside its panel.
    auto* title = find<TLabel>(f, u"Label1"_s);
    if (n >= 5) {
        QCOMPARE(QPoint(title->Left(), title->Top()), n == 5 ? QPoint(16, 8) : QPoint(48, 24));
    } else {
        QVERIFY(title->Left() >= 0 && title->Left() + title->Width() <= title->Parent()->ClientWidth());
        QVERIFY(title->Top() >= 0);
    }
}

// A picture recorded at 553 x 608 that is 561 wide when the resize handler runs becomes 616 high;
// the text panel then widens and the picture narrows to 450, staying 616 high until the next
// resize makes it 505.
void ParableSlidesTest::davidNathanSequence()
{
    // W = 820: Panel3 (6*820)/11 = 447. Then W = 1024 (client 1020): at the handler the picture
    // is 1020-12-447 = 561 wide; Panel3 becomes (6*1024)/11 = 558, the picture 1020-12-558 = 450.
    setOuterSize(Form3, 820, 616);
    QCOMPARE(Form3->Panel3->Width(), 447);
    setOuterSize(Form3, 1024, 616);
    QCOMPARE(Form3->Panel3->Width(), 558);
    QCOMPARE(Form3->Image1->Width(), 450);
    QCOMPARE(Form3->Image1->Height(), 616);
    // Only the height changes: the next resize.
    setOuterSize(Form3, 1024, 640);
    QCOMPARE(Form3->Image1->Width(), 450);
    QCOMPARE(Form3->Image1->Height(), 505);
}

void ParableSlidesTest::tinyWindows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("tinyWidth");   // the narrowest the window takes, 120 high
    QTest::addColumn<int>("tinyHeight");  // the picture's height there
    QTest::addColumn<QSize>("outer");     // back to this size
    QTest::addColumn<QSize>("image");     // and the picture there
    // Form3 at 160 x 120 (client 156 x 116): Panel3 (6*160)/11 = 87, picture 156-12-87 = 57
    // wide, 57+55 = 112 high.
    QTest::newRow("Form3") << 3 << 160 << 112 << QSize(1024, 616) << QSize(450, 505);
    // Form4 at 160: Panel2 (5*160-1)/16 = 49, picture 156-49-6 = 101 wide, 101-202 = -101 high.
    QTest::newRow("Form4") << 4 << 160 << -101 << QSize(1032, 562) << QSize(700, 498);
    // Form5 no narrower than 504, where its parable keeps its lines: the 211 text panel leaves
    // the column 500-211-12 = 277, 277-300 = -23 high.
    QTest::newRow("Form5") << 5 << 504 << -23 << QSize(1028, 551) << QSize(801, 501);
    // Form6 at 160: the picture panel held at 300, 75 high: the picture 294 x 69.
    QTest::newRow("Form6") << 6 << 160 << 69 << QSize(1036, 583) << QSize(363, 532);
}

// Sized down to almost nothing and back: a picture whose height the rule makes zero or less draws
// nothing, the offset is kept, and the picture returns when the window is wide enough again.
void ParableSlidesTest::tinyWindows()
{
    QFETCH(int, n);
    QFETCH(int, tinyWidth);
    QFETCH(int, tinyHeight);
    QFETCH(QSize, outer);
    QFETCH(QSize, image);
    TForm* f = parable(n);
    TImage* img = pictureOf(f);
    setOuterSize(f, tinyWidth, 121);
    setOuterSize(f, tinyWidth, 120);
    QCOMPARE(img->Height(), tinyHeight);
    QCOMPARE(widgetOf(img)->height(), std::max(0, tinyHeight));
    QVERIFY(!f->Widget()->grab().isNull());  // everything paints
    setOuterSize(f, tinyWidth == 160 ? 5 : tinyWidth, 5);
    QVERIFY(!f->Widget()->grab().isNull());
    QCOMPARE(widgetOf(img)->height(), std::max(0, img->Height()));
    setOuterSize(f, outer.width(), outer.height() + 1);
    setOuterSize(f, outer.width(), outer.height());
    QCOMPARE(QSize(img->Width(), img->Height()), image);
    QCOMPARE(widgetOf(img)->size(), image);
}

void ParableSlidesTest::nextButtonReappliesTextPanel_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");  // the rule at W = 1032
    QTest::addColumn<int>("image");  // the picture's width with it
    QTest::newRow("Form3") << 3 << 562 << 1028 - 12 - 562;
    QTest::newRow("Form4") << 4 << 322 << 1028 - 322 - 6;
}

// The next button shows the following window, then sets the text panel's width again from the
// window's width; the picture's height is not touched.
void ParableSlidesTest::nextButtonReappliesTextPanel()
{
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(int, image);
    TForm* f = parable(n);
    TForm* following = parable(n + 1);
    setOuterSize(f, 1032, 601);
    setOuterSize(f, 1032, 600);
    TPanel* p = ruledPanelOf(n);
    TImage* img = pictureOf(f);
    QCOMPARE(p->Width(), width);
    QCOMPARE(img->Width(), image);
    const int height = img->Height();
    auto* next = find<TSpeedButton>(f, u"SpeedButton1"_s);

    // Unchanged since the last resize: nothing changes.
    f->Show();
    QTest::mouseClick(widgetOf(next), Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(waitFor([&] { return following->Widget()->isVisible() && following->Active(); }));
    QCOMPARE(p->Width(), width);
    QCOMPARE(img->Width(), image);
    QCOMPARE(img->Height(), height);

    // Set otherwise by code: the button puts it back, and the picture's column follows.
    p->SetWidth(300);
    QCOMPARE(img->Width(), n == 3 ? 1028 - 12 - 300 : 1028 - 300 - 6);
    f->Show();
    QTest::mouseClick(widgetOf(next), Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(waitFor([&] { return following->Active(); }));
    QCOMPARE(p->Width(), width);
    QCOMPARE(img->Width(), image);
    QCOMPARE(img->Height(), height);
    QVERIFY(f->Widget()->isVisible());
}

// Form6's next button shows Form7, then sets each question 40 px narrower than the text panel,
// left edges kept; stretched across, they follow the panel from these widths.
void ParableSlidesTest::talentsNextButtonSetsQuestions()
{
    // Client 937 x 579: the picture panel (538*584)/850 = 369, the text panel 937-369 = 568.
    setOuterSize(Form6, 941, 584);
    setOuterSize(Form6, 941, 583);
    QCOMPARE(Form6->Panel2->Width(), 568);
    TStaticText* questions[] = {Form6->StaticText1, Form6->StaticText2, Form6->StaticText3};
    // Before: the designed distances from the right (535-24-481 = 30, 535-24-476 = 35) in a
    // client 564 wide.
    QCOMPARE(Form6->StaticText1->Width(), 564 - 24 - 30);
    QCOMPARE(Form6->StaticText2->Width(), 564 - 24 - 35);
    QCOMPARE(Form6->StaticText3->Width(), 564 - 24 - 35);
    QTest::mouseClick(widgetOf(Form6->SpeedButton2), Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(waitFor([] { return Form7->Widget()->isVisible() && Form7->Active(); }));
    for (TStaticText* q : questions) {
        QCOMPARE(q->Width(), 528);
        QCOMPARE(q->Left(), 24);
        QCOMPARE(widgetOf(q)->width(), 528);
    }
    // 50 px wider: the text panel 618, the questions 578.
    setOuterSize(Form6, 991, 583);
    QCOMPARE(Form6->Panel2->Width(), 618);
    for (TStaticText* q : questions) {
        QCOMPARE(q->Width(), 578);
        QCOMPARE(q->Left(), 24);
    }
}

VCL_CLASSROOM_TEST_MAIN(ParableSlidesTest)

#include "ParableSlidesTest.moc"
