// SPDX-License-Identifier: GPL-3.0-or-later
// The old-text reading window on the real form: its panels, the three memos' texts, fonts, colours
// and flags, the fixed upper part at every size, the glossary's scrolling, the leading blanks as
// laid out, and typing into the heading that holds the focus.
#include "WindowTest.h"

#include "quiz/StatementCardQuiz.h"
#include "shell/Startup.h"
#include "slides/OldTextSlide.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

QWidget* formWidget() { return widgetOf(Form8); }
QTextEdit* editOf(const TMemo* m) { return qobject_cast<QTextEdit*>(widgetOf(m)); }

void setClientSize(int w, int h)
{
    QWidget* fw = formWidget();
    if (fw->isMaximized()) {
        // The first restore takes the designed outer size and place; the user drags after that.
        fw->showNormal();
        QVERIFY(waitFor([&] { return fw->frameGeometry() == QRect(0, 0, 1024, 612); }));
        QVERIFY(waitFor([] { return Form8->FrameSettled(); }));
    }
    fw->resize(w, h);
    QVERIFY(waitFor([&] { return fw->size() == QSize(w, h) && Form8->ClientWidth() == w && Form8->ClientHeight() == h; }));
}

QStringList lines(const TMemo* m)
{
    QStringList out;
    for (int i = 0; i < m->Lines()->Count(); ++i)
        out << QString::fromStdString(m->Lines()->Strings(i));
    return out;
}

// Types text the way the keyboard does, one character at a time (Cyrillic included), into
// whatever holds the focus.
void type(const QString& text)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

QRect rectOf(const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

const QStringList kHeading = {
    u"Прочитайте притчу древнегреческого баснописца Эзопа Фриги \"О рыболовах\". (Текст приведен по книге "_s,
    u"\"Древнерусская притча\")."_s};

const QStringList kOldText = {
    u"     Рыболовы на ловитву изшедше. И понеже многое время трудившие не уловиша ничто же, зело скорбяху и "_s,
    u"разытися готовяху. А бие же рыбица сельдь, от великих рыб гоним, в корабль их вскочи. Они же и сего "_s,
    u"вземъше, с радостию разыдошася."_s,
    QString(),
    u"     ТОЛК. Притча являет, яко множецею, яже художество не подаст, сие случай дарует."_s};

const QStringList kGlossary = {
    u"     СЛОВАРИК: "_s,
    u"   ловитва - охота;"_s,
    u"   поне (же) - потому что, так как; "_s,
    u"   зело - очень;"_s,
    u"   абие - тотчас;"_s,
    u"   яко - как;"_s,
    u"   множицею - многократно;"_s,
    u"   яже - их;"_s,
    u"   художество - искусство, мастерство."_s,
    QString(),
    u"     ЗАДАНИЯ."_s,
    u"   1. Переведите текст с древнерусского на современный язык. (Воспользуйтесь словариком и проявите "_s,
    u"смекалку)."_s,
    u"   2. Проанализируйте притчу и сделайте вывод, соответствует ли ее толкование смыслу."_s,
    u"   3. Выберите из приведенных пословиц соответствующую данному тексту, объясните свое мнение."_s,
    u"          I.   Бедняк и малому рад."_s,
    u"          II.  На безрыбье и рак рыба."_s,
    u"          III. Не было бы счастья, да несчастье помогло."_s,
    u"   4. Сопоставьте формы древнерусских и русских однокоренных слов."_s,
    u"     Например: ловитва - ловля, "_s,
    u"     трудивше - трудившись, "_s,
    u"     уловише - уловили,"_s,
    u"     скорбяху - скорбели,"_s,
    u"     рыбица - рыба."_s};

}  // namespace

class OldTextSlideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Form8);
        Form8->Show();
        QVERIFY(QTest::qWaitForWindowExposed(formWidget()));
        QVERIFY(QTest::qWaitForWindowActive(formWidget()));
        QVERIFY(formWidget()->isMaximized());
    }

    // The heading is first in the tab order, so the window, once active, types into it.
    void headingHoldsTheFocus()
    {
        QVERIFY(waitFor([] { return widgetOf(Form8->Memo3)->hasFocus(); }));
        const auto chain = Form8->FocusChain();
        QCOMPARE(chain.size(), size_t(3));
        QCOMPARE(chain[0], static_cast<TControl*>(Form8->Memo3));
        QCOMPARE(chain[1], static_cast<TControl*>(Form8->Memo1));
        QCOMPARE(chain[2], static_cast<TControl*>(Form8->Memo2));
    }

    void panels()
    {
        QCOMPARE(QString::fromStdString(Form8->Caption()), u"Проверьте ваши знания по теме \"Притчи\""_s);
        struct P { TPanel* panel; TWinControl* parent; TAlign align; bool bordered; };
        for (const P& p : {P{Form8->Panel1, Form8, alTop, true}, P{Form8->Panel4, Form8->Panel1, alTop, true},
                           P{Form8->Panel5, Form8->Panel1, alClient, false}, P{Form8->Panel3, Form8, alClient, true},
                           P{Form8->Panel6, Form8->Panel3, alClient, false}}) {
            const QString what = QString::fromStdString(p.panel->Name());
            QVERIFY2(p.panel->Parent() == p.parent, qPrintable(what));
            QVERIFY2(p.panel->Align() == p.align, qPrintable(what));
            QVERIFY2(p.panel->Caption().empty(), qPrintable(what));
            QVERIFY2(p.panel->BevelOuter() == TBevelCut::bvRaised, qPrintable(what));
            // Bordered: a single border and a 1 px bevel; deep: no border and a 4 px bevel.
            QVERIFY2((p.panel->BorderStyle() == TBorderStyle::bsSingle) == p.bordered, qPrintable(what));
            QVERIFY2(p.panel->BevelWidth() == (p.bordered ? 1 : 4), qPrintable(what));
        }
        QCOMPARE(Form8->Panel2->Align(), alBottom);
        QCOMPARE(Form8->Panel2->Height(), 41);
    }

    void memos_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("Memo3 heading") << "Memo3" << "Panel4" << kHeading << 21 << QColor(0, 0, 255)
                                       << QColor(240, 240, 240) << true << false << false;
        QTest::newRow("Memo1 old text") << "Memo1" << "Panel5" << kOldText << 19 << QColor(0, 0, 0)
                                        << QColor(255, 255, 255) << false << true << false;
        QTest::newRow("Memo2 glossary and tasks") << "Memo2" << "Panel6" << kGlossary << 19 << QColor(0, 0, 0)
                                                  << QColor(255, 255, 255) << false << true << true;
    }
    void memos()
    {
        QFETCH(QString, memo);
        QFETCH(QString, panel);
        QFETCH(QStringList, text);
        QFETCH(int, pixels);
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        QFETCH(bool, centred);
        QFETCH(bool, readOnly);
        QFETCH(bool, scrollBar);
        auto* m = dynamic_cast<TMemo*>(Form8->FindComponent(memo.toStdString()));
        QVERIFY(m);
        QCOMPARE(m->Parent(), Form8->FindComponent(panel.toStdString()));
        QCOMPARE(m->Align(), alClient);
        QCOMPARE(lines(m), text);
        QCOMPARE(m->Font().Name, String("MS Sans Serif"));
        QCOMPARE(m->Font().Height, -pixels);
        QCOMPARE(m->Font().Charset, RUSSIAN_CHARSET);
        QVERIFY(!m->Font().Bold && !m->Font().Italic);
        QVERIFY(m->WordWrap());
        QCOMPARE(m->ReadOnly(), readOnly);
        QCOMPARE(m->Alignment(), centred ? taCenter : taLeftJustify);
        QCOMPARE(m->ScrollBars(), scrollBar ? ssVertical : ssNone);

        QTextEdit* e = editOf(m);
        QCOMPARE(e->font().pixelSize(), pixels);
        QCOMPARE(e->palette().color(QPalette::Text), ink);
        QCOMPARE(e->palette().color(QPalette::Base), ground);
        QCOMPARE(e->isReadOnly(), readOnly);
        QCOMPARE(e->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(e->verticalScrollBarPolicy(), scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QCOMPARE(e->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                     centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // The background as painted, at the bottom right corner of the text area.
        const QImage shot = e->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), ground);
    }

    // The upper part keeps 273 px; the lower part takes what the upper part and the bar leave.
    void layout_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1016x578 designed") << QSize(1016, 578);
        QTest::newRow("1280x770") << QSize(1280, 770);
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1016x1000") << QSize(1016, 1000);
        QTest::newRow("640x400") << QSize(640, 400);
    }
    void layout()
    {
        QFETCH(QSize, client);
        const int w = client.width(), h = client.height();
        setClientSize(w, h);
        QCOMPARE(rectOf(Form8->Panel1), QRect(0, 0, w, 273));
        // Inside the 2 px border and the 1 px bevel: 1, 1, w - 6; the deep bevel insets 4 more.
        QCOMPARE(rectOf(Form8->Panel4), QRect(1, 1, w - 6, 72));
        QCOMPARE(rectOf(Form8->Memo3), QRect(1, 1, w - 12, 66));
        QCOMPARE(rectOf(Form8->Panel5), QRect(1, 73, w - 6, 195));  // 273 - 4 - 2 - 72 = 195
        QCOMPARE(rectOf(Form8->Memo1), QRect(4, 4, w - 14, 187));
        QCOMPARE(rectOf(Form8->Panel2), QRect(0, h - 41, w, 41));
        QCOMPARE(rectOf(Form8->Panel3), QRect(0, 273, w, h - 314));  // h - 273 - 41
        QCOMPARE(rectOf(Form8->Panel6), QRect(1, 1, w - 6, h - 320));
        QCOMPARE(rectOf(Form8->Memo2), QRect(4, 4, w - 14, h - 328));
        // The widgets follow, inside the borders.
        QCOMPARE(widgetOf(Form8->Memo1)->geometry(), QRect(4, 4, w - 14, 187));
        QCOMPARE(widgetOf(Form8->Panel6)->geometry(), QRect(3, 3, w - 6, h - 320));
        QCOMPARE(widgetOf(Form8->Panel3)->geometry(), QRect(0, 273, w, h - 314));
    }

    // The deep bevel is drawn 4 px wide, light over dark, without a border.
    void deepBevelAsPainted()
    {
        setClientSize(1016, 578);
        for (TPanel* p : {Form8->Panel5, Form8->Panel6}) {
            const QImage shot = widgetOf(p)->grab().toImage();
            const int w = shot.width(), h = shot.height();
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(shot.pixelColor(w / 2, i), QColor(255, 255, 255));
                QCOMPARE(shot.pixelColor(i, h / 2), QColor(255, 255, 255));
                QCOMPARE(shot.pixelColor(w / 2, h - 1 - i), QColor(160, 160, 160));
                QCOMPARE(shot.pixelColor(w - 1 - i, h / 2), QColor(160, 160, 160));
            }
            // Right inside it the memo's own sunken edge starts, dark over light: the bevel is 4 px, not more.
            QVERIFY(shot.pixelColor(w / 2, 4) != QColor(255, 255, 255));
            QVERIFY(shot.pixelColor(4, h / 2) != QColor(255, 255, 255));
            QVERIFY(shot.pixelColor(w / 2, h - 5) != QColor(160, 160, 160));
            QVERIFY(shot.pixelColor(w - 5, h / 2) != QColor(160, 160, 160));
        }
    }

    // The glossary scrolls when its lines, wrapped at the memo's width, do not fit.
    void glossaryScrolls_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("scrolls");
        // 24 lines of 19 px text are 530 px unwrapped; the text area is the memo less its 2 px
        // edge, h - 328 - 4 high.
        QTest::newRow("1016x578: 246 px") << QSize(1016, 578) << true;
        QTest::newRow("1280x870: 538 px, no line wraps") << QSize(1280, 870) << false;
        QTest::newRow("1280x850: 518 px, no line wraps") << QSize(1280, 850) << true;
        QTest::newRow("640x870: 538 px, long lines wrap") << QSize(640, 870) << true;
    }
    void glossaryScrolls()
    {
        QFETCH(QSize, client);
        QFETCH(bool, scrolls);
        setClientSize(client.width(), client.height());
        QTextEdit* e = editOf(Form8->Memo2);
        QScrollBar* bar = e->verticalScrollBar();
        QCOMPARE(bar->maximum() > 0, scrolls);
        bar->setValue(0);
        // A turn of the wheel over the text, as the pupil does.
        const QPoint at(e->viewport()->width() / 2, e->viewport()->height() / 2);
        QWheelEvent wheel(at, e->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(e->viewport(), &wheel);
        QCOMPARE(bar->value() > 0, scrolls);
        bar->setValue(0);
        // The old text never scrolls: no bar, whatever the size.
        QVERIFY(!editOf(Form8->Memo1)->verticalScrollBar()->isVisible());
    }

    // The glossary scrolls by whole lines: after the wheel, the bar's arrows, its thumb or the
    // caret keys, the view starts at a line's top (that line one margin below the edge, as the
    // first stands at the start), so no line stands half cut at the top.
    void scrollsByWholeLines_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("times");
        QTest::newRow("wheel down") << u"wheel down"_s << 1;
        QTest::newRow("wheel down 3") << u"wheel down"_s << 3;
        QTest::newRow("wheel down 3, up 1") << u"wheel down up"_s << 3;
        QTest::newRow("arrow down") << u"arrow down"_s << 1;
        QTest::newRow("arrow down 5") << u"arrow down"_s << 5;
        QTest::newRow("arrow down 5, up 2") << u"arrow down up"_s << 5;
        QTest::newRow("thumb to 37 px") << u"thumb"_s << 37;
        QTest::newRow("thumb to 101 px") << u"thumb"_s << 101;
        QTest::newRow("Down key 14") << u"key down"_s << 14;
        QTest::newRow("Down key 20, Up 12") << u"key down up"_s << 20;
        QTest::newRow("Ctrl+End") << u"end"_s << 1;
    }
    void scrollsByWholeLines()
    {
        QFETCH(QString, how);
        QFETCH(int, times);
        setClientSize(1016, 578);
        QTextEdit* e = editOf(Form8->Memo2);
        QScrollBar* bar = e->verticalScrollBar();
        bar->setValue(0);
        e->moveCursor(QTextCursor::Start);
        QVERIFY(bar->maximum() > 0);
        const QPoint mid(e->viewport()->width() / 2, e->viewport()->height() / 2);
        auto wheel = [&](int notches) {
            QWheelEvent w(mid, e->viewport()->mapToGlobal(mid), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(e->viewport(), &w);
        };
        // The bar's own arrows, clicked where the style draws them.
        auto arrow = [&](QStyle::SubControl sc) {
            QStyleOptionSlider opt;
            opt.initFrom(bar);
            opt.orientation = Qt::Vertical;
            opt.minimum = bar->minimum();
            opt.maximum = bar->maximum();
            opt.sliderPosition = bar->sliderPosition();
            opt.sliderValue = bar->value();
            opt.singleStep = bar->singleStep();
            opt.pageStep = bar->pageStep();
            opt.subControls = QStyle::SC_All;
            const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, bar);
            QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        };
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(e->viewport()->parentWidget(), k, m); };
        e->setFocus();
        if (how.startsWith(u"wheel")) {
            for (int i = 0; i < times; ++i)
                wheel(1);
            if (how.endsWith(u"up"))
                wheel(-1);
        } else if (how.startsWith(u"arrow")) {
            for (int i = 0; i < times; ++i)
                arrow(QStyle::SC_ScrollBarAddLine);
            if (how.endsWith(u"up"))
                for (int i = 0; i < 2; ++i)
                    arrow(QStyle::SC_ScrollBarSubLine);
        } else if (how == u"thumb") {
            bar->setSliderDown(true);
            bar->setSliderPosition(times);
            bar->setSliderDown(false);
        } else if (how.startsWith(u"key")) {
            for (int i = 0; i < times; ++i)
                key(Qt::Key_Down);
            if (how.endsWith(u"up"))
                for (int i = 0; i < 12; ++i)
                    key(Qt::Key_Up);
        } else {
            key(Qt::Key_End, Qt::ControlModifier);
        }
        QVERIFY2(bar->value() > 0, "it scrolled");
        // Where each line stands whole at the top: its top, less the document's margin, rounded up.
        QList<int> stops;
        const QTextDocument* doc = e->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const qreal top = doc->documentLayout()->blockBoundingRect(b).top();
            for (int i = 0; i < b.layout()->lineCount(); ++i)
                stops << qCeil(top + b.layout()->lineAt(i).y() - doc->documentMargin());
        }
        QVERIFY2(stops.contains(bar->value()), qPrintable(u"%1 is not a line's top"_s.arg(bar->value())));
        bar->setValue(0);
    }

    // Leading blanks are laid out as stored: the glossary words 3 blanks in, the proverbs 10,
    // the examples of task 4 five, the old text's paragraphs five.
    void leadingBlanks_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("blanks");
        QTest::newRow("Memo2 ловитва") << "Memo2" << 1 << 3;
        QTest::newRow("Memo2 художество") << "Memo2" << 8 << 3;
        QTest::newRow("Memo2 I.") << "Memo2" << 15 << 10;
        QTest::newRow("Memo2 III.") << "Memo2" << 17 << 10;
        QTest::newRow("Memo2 Например") << "Memo2" << 19 << 5;
        QTest::newRow("Memo2 рыбица") << "Memo2" << 23 << 5;
        QTest::newRow("Memo2 смекалку, none") << "Memo2" << 12 << 0;
        QTest::newRow("Memo1 Рыболовы") << "Memo1" << 0 << 5;
        QTest::newRow("Memo1 ТОЛК") << "Memo1" << 4 << 5;
    }
    void leadingBlanks()
    {
        QFETCH(QString, memo);
        QFETCH(int, line);
        QFETCH(int, blanks);
        setClientSize(1280, 1000);  // no line wraps: each line is one block on one row
        auto* m = dynamic_cast<TMemo*>(Form8->FindComponent(memo.toStdString()));
        QTextEdit* e = editOf(m);
        const QTextBlock b = e->document()->findBlockByNumber(line);
        QVERIFY(b.isValid());
        QCOMPARE(b.text().indexOf(QRegularExpression(u"\\S"_s)), blanks);
        QTextCursor start(b), first(b);
        first.setPosition(b.position() + blanks);
        const int indent = e->cursorRect(first).left() - e->cursorRect(start).left();
        const int expected = QFontMetrics(e->font()).horizontalAdvance(QString(blanks, u' '));
        QVERIFY2(qAbs(indent - expected) <= 1, qPrintable(u"indent %1, %2 blanks are %3 px"_s.arg(indent).arg(blanks).arg(expected)));
        if (blanks > 0)
            QVERIFY(indent > 0);
    }

    // Typing goes into the heading and stays there while the program runs.
    void typingIntoHeading()
    {
        setClientSize(1016, 578);
        Form8->Memo3->SetFocus();
        QVERIFY(waitFor([] { return widgetOf(Form8->Memo3)->hasFocus(); }));
        QTextEdit* e = editOf(Form8->Memo3);
        e->moveCursor(QTextCursor::End);
        // Keys to whatever has the focus, as the keyboard sends them (Cyrillic included).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        type(u"Мой ответ: ё"_s);
        const String typed = Form8->Memo3->Text();
        QCOMPARE(QString::fromStdString(typed), kHeading.join(u'\n') + u"\nМой ответ: ё"_s);
        QCOMPARE(Form8->Memo3->Lines()->Count(), 3);
        // A new line keeps the centring.
        QCOMPARE(e->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        // On to the next window and back: the text is still there.
        Form8->SpeedButton1->Click();
        QVERIFY(QTest::qWaitForWindowActive(widgetOf(Form9)));
        Form8->Show();
        QVERIFY(QTest::qWaitForWindowActive(formWidget()));
        QCOMPARE(Form8->Memo3->Text(), typed);
        // Active again, the heading has the focus and takes more keys.
        QVERIFY(waitFor([] { return widgetOf(Form8->Memo3)->hasFocus(); }));
        type(u"!"_s);
        QCOMPARE(Form8->Memo3->Text(), typed + "!");
        // The read-only texts take no keys.
        Form8->Memo2->SetFocus();
        QVERIFY(waitFor([] { return widgetOf(Form8->Memo2)->hasFocus(); }));
        type(u"xyz"_s);
        QCOMPARE(lines(Form8->Memo2), kGlossary);
    }
};

VCL_WINDOW_TEST_MAIN(OldTextSlideTest, CreateLessonWindows())
#include "OldTextSlideTest.moc"
