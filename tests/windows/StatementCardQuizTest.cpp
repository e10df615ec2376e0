// SPDX-License-Identifier: GPL-3.0-or-later
// The two quiz windows on the real forms: their cards, the grid on show and resize, the tick
// highlight, the answer check through the real message boxes, and the keyboard order.
#include "WindowTest.h"

#include "quiz/StatementCardQuiz.h"
#include "reward/RewardWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

// One quiz window as the tests see it, found by the names its definition gives.
struct Quiz {
    TForm* form = nullptr;
    TPanel* container = nullptr;
    TSpeedButton* next = nullptr;
    TForm* nextForm = nullptr;
    QList<TPanel*> cards;
    QList<TCheckBox*> boxes;
    QList<TMemo*> memos;
    QList<bool> key;
    // Rows and columns of each card's cell.
    QList<QPair<int, int>> cells;
    int rows = 0, columns = 0;
};

template <class T>
T* find(TForm* f, const QString& name)
{
    return dynamic_cast<T*>(f->FindComponent(name.toStdString()));
}

Quiz quizWindow(int n)
{
    Quiz q;
    if (n == 9) {
        q.form = Form9;
        q.container = find<TPanel>(Form9, u"Panel5"_s);
        q.next = find<TSpeedButton>(Form9, u"SpeedButton2"_s);
        q.nextForm = Form10;
        // What a parable is: 1 "a short instructive story" and 2 "holds a lesson or moral in
        // an allegory" are true; 3 "a historical narrative" and 4 (a fable: satirical, its
        // characters animals and things) are not; 5 "a comparison and a riddle" is true. Each is
        // the definition's Tag beside its statement: 1, 1, 0, 0, 1.
        q.key = {true, true, false, false, true};
        q.cells = {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}};
        q.rows = q.columns = 3;
    } else {
        q.form = Form10;
        q.container = find<TPanel>(Form10, u"gp"_s);
        q.next = find<TSpeedButton>(Form10, u"SpeedButton1"_s);
        q.nextForm = Form11;
        // What the parables taught: 1 "do not do to others", 2 "judge not", 5 "rejoice in every
        // minute" and 7 "do not bury your talents" are their morals; 3 "do not miss your gain",
        // 4 "love yourself whatever you are", 6 "keep the little" and 8 "reach the goal by any
        // means" are not. The definition's Tags: 1, 1, 0, 0, 1, 0, 1, 0.
        q.key = {true, true, false, false, true, false, true, false};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                q.cells.push_back({r, c});
        q.rows = 2;
        q.columns = 4;
    }
    for (int i = 1; i <= q.key.size(); ++i) {
        q.cards << find<TPanel>(q.form, u"p%1"_s.arg(i));
        q.boxes << find<TCheckBox>(q.form, u"CheckBox%1"_s.arg(i));
        q.memos << find<TMemo>(q.form, u"Memo%1"_s.arg(i));
    }
    return q;
}

QString text(const String& s) { return QString::fromStdString(s); }

QStringList lines(const TMemo* m)
{
    QStringList out;
    for (int i = 0; i < m->Lines()->Count(); ++i)
        out << text(m->Lines()->Strings(i));
    return out;
}

// Ticks or unticks a box as the pupil does: a click on its square, only if the state differs.
void setTick(TCheckBox* box, bool ticked)
{
    if (box->Checked() != ticked)
        QTest::mouseClick(widgetOf(box), Qt::LeftButton, {}, QPoint(7, 8));
}

// Pixels of the memo's rendered text that are near a colour.
int pixelsNear(const TMemo* m, QColor c)
{
    const QImage img = widgetOf(m)->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) < 50 && qAbs(p.green() - c.green()) < 50 && qAbs(p.blue() - c.blue()) < 50)
                ++n;
        }
    return n;
}

struct CardState {
    bool checked;
    TColor colour;
    String text;
    friend bool operator==(const CardState&, const CardState&) = default;
};

QList<CardState> stateOf(const Quiz& q)
{
    QList<CardState> s;
    for (int i = 0; i < q.cards.size(); ++i)
        s << CardState{q.boxes[i]->Checked(), q.memos[i]->Font().Color, q.memos[i]->Text()};
    return s;
}

// Every card at its expected place; the widget follows, inside the container's 2 px border.
void verifyGrid(const Quiz& q, QSize container, const QList<QRect>& expected)
{
    QCOMPARE(QSize(q.container->Width(), q.container->Height()), container);
    QCOMPARE(q.cards.size(), expected.size());
    for (int i = 0; i < q.cards.size(); ++i) {
        const TPanel* c = q.cards[i];
        QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), expected[i]);
        QCOMPARE(widgetOf(c)->geometry(), expected[i].translated(2, 2));
    }
}

// Types text the way the keyboard does, one character at a time (Cyrillic included).
void type(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

const QString kRetry = u"Подумай ещё."_s;

// A window of its own for the check box and the memo as definitions may set them.
class TCardProbe : public TForm {
public:
    TPanel* Panel1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TMemo* Memo1 = nullptr;
    int clicks = 0;

    TCardProbe(TComponent* owner, const char* definition) : TForm(owner, "TCardProbe")
    {
        LoadDefinition(definition, {VCL_MEMBER(Panel1), VCL_MEMBER(CheckBox1), VCL_MEMBER(Memo1)},
                       {VCL_HANDLER(TCardProbe, CheckBox1Click), VCL_HANDLER(TCardProbe, FormClose)});
    }
    void CheckBox1Click(TObject*) { ++clicks; }
    void FormClose(TObject*, TCloseAction&) {}
};

// Reads definitions from the fixtures while it lives.
struct FixtureDefinitions {
    FixtureDefinitions() { TApplication::SetDefinitionRoot(FIXTURES_DIR "/quiz"); }
    ~FixtureDefinitions() { TApplication::SetDefinitionRoot(":/lesson"); }
};

}  // namespace

Q_DECLARE_METATYPE(QList<bool>)

// The control of this name in a definition's tree (an empty object if there is none).
QJsonObject findNamed(const QJsonObject& o, const QString& name)
{
    if (o[u"name"_s] == name)
        return o;
    for (const QJsonValue& c : o[u"controls"_s].toArray())
        if (const QJsonObject found = findNamed(c.toObject(), name); !found.isEmpty())
            return found;
    return {};
}

// The tree with each control named in `by` replaced by its object there.
QJsonObject replaceNamed(QJsonObject o, const QHash<QString, QJsonObject>& by)
{
    if (const auto it = by.find(o[u"name"_s].toString()); it != by.end())
        return *it;
    if (o.contains(u"controls"_s)) {
        QJsonArray controls = o[u"controls"_s].toArray();
        for (int i = 0; i < controls.size(); ++i)
            controls[i] = replaceNamed(controls[i].toObject(), by);
        o[u"controls"_s] = controls;
    }
    return o;
}

// A copy of the definition quiz's definition, changed by `edit`, in a folder of its own with the
// glyph it names; definitions are read from there while it lives.
struct EditedQuiz {
    QTemporaryDir root;
    explicit EditedQuiz(const std::function<void(QJsonObject& box1, QJsonObject& memo1, QJsonObject& box3,
                                                 QJsonObject& memo3)>& edit)
    {
        QFile in(u":/lesson/quiz/DefinitionQuiz.json"_s);
        in.open(QIODevice::ReadOnly);
        QJsonObject doc = QJsonDocument::fromJson(in.readAll()).object();
        // The four controls found by their names, wherever the definition nests them.
        QHash<QString, QJsonObject> named;
        for (const QString& n : {u"CheckBox1"_s, u"Memo1"_s, u"CheckBox3"_s, u"Memo3"_s})
            named[n] = findNamed(doc, n);
        edit(named[u"CheckBox1"_s], named[u"Memo1"_s], named[u"CheckBox3"_s], named[u"Memo3"_s]);
        doc = replaceNamed(doc, named);
        QDir().mkpath(root.filePath(u"quiz"_s));
        QDir().mkpath(root.filePath(u"assets/glyph"_s));
        QFile::copy(u":/lesson/assets/glyph/next.bmp"_s, root.filePath(u"assets/glyph/next.bmp"_s));
        QFile out(root.filePath(u"quiz/DefinitionQuiz.json"_s));
        out.open(QIODevice::WriteOnly);
        out.write(QJsonDocument(doc).toJson());
        out.close();
        TApplication::SetDefinitionRoot(root.path().toStdString());
    }
    ~EditedQuiz() { TApplication::SetDefinitionRoot(":/lesson"); }
};

class StatementCardQuizTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The reward window, shown by the morals quiz, reads its talents from the working folder.
        QVERIFY(QDir::setCurrent(QStringLiteral(SOURCE_DIR "/kit")));
        for (int n : {9, 10}) {
            const Quiz q = quizWindow(n);
            QVERIFY(q.form && q.container && q.next && q.nextForm);
            for (int i = 0; i < q.key.size(); ++i)
                QVERIFY(q.cards[i] && q.boxes[i] && q.memos[i]);
        }
    }

    // The other settings a definition may give a check box and a memo.
    void checkBoxAndMemoSettings()
    {
        FixtureDefinitions fixtures;
        TCardProbe probe(Application, "card-good");
        // A state read from the definition is no click.
        QVERIFY(probe.CheckBox1->Checked());
        QCOMPARE(probe.clicks, 0);
        QTest::mouseClick(widgetOf(probe.CheckBox1), Qt::LeftButton, {}, QPoint(7, 8));
        QVERIFY(!probe.CheckBox1->Checked());
        QCOMPARE(probe.clicks, 1);

        TMemo* m = probe.Memo1;
        auto* edit = qobject_cast<QTextEdit*>(widgetOf(m));
        QCOMPARE(lines(m), (QStringList{u"     Первая строка"_s, QString(), u"третья строка "_s}));
        QCOMPARE(m->Alignment(), taCenter);
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(m->ReadOnly());
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(240, 240, 240));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(edit->font().pixelSize(), 19);
        // Read-only: typing changes nothing.
        edit->setFocus();
        type(edit, u"x"_s);
        QCOMPARE(m->Text(), String("     Первая строка\n\nтретья строка "));
        // The memo comes first in tab order here.
        const auto chain = probe.FocusChain();
        QCOMPARE(QList<TControl*>(chain.begin(), chain.end()), (QList<TControl*>{m, probe.CheckBox1}));

        // The lines from code.
        m->Lines()->Add("четвёртая");
        QCOMPARE(m->Lines()->Count(), 4);
        QCOMPARE(text(m->Lines()->Strings(3)), u"четвёртая"_s);
        QVERIFY_THROWS_EXCEPTION(Exception, m->Lines()->Strings(4));
        m->Lines()->Clear();
        QCOMPARE(m->Lines()->Count(), 0);
        m->Lines()->SetText("a\nb");
        QCOMPARE(lines(m), (QStringList{u"a"_s, u"b"_s}));
    }

    void badSettings_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("message");
        QTest::newRow("lines not a list") << "memo-lines-not-a-list" << "Memo1.Lines: a list of lines is expected";
        QTest::newRow("a line not a text") << "memo-line-not-a-text" << "Memo1.Lines: a text is expected";
        QTest::newRow("unknown scroll bars") << "memo-scrollbars-unknown" << "Memo1.ScrollBars: unknown value \"ssDiagonal\"";
        QTest::newRow("unknown alignment") << "memo-alignment-unknown" << "Memo1.Alignment: unknown value \"taJustify\"";
        QTest::newRow("read-only not true or false") << "memo-readonly-not-bool" << "Memo1.ReadOnly: true or false is expected";
        QTest::newRow("checked not true or false") << "checkbox-checked-not-bool" << "CheckBox1.Checked: true or false is expected";
    }

    // A setting that does not fit names the window, the control and the property.
    void badSettings()
    {
        QFETCH(QString, definition);
        QFETCH(QString, message);
        FixtureDefinitions fixtures;
        try {
            TCardProbe probe(Application, definition.toUtf8().constData());
            QFAIL("the definition loaded");
        } catch (const Exception& e) {
            QCOMPARE(text(e.Message()), u"CardProbe ("_s + definition + u".json): "_s + message);
        }
    }

    void cards_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("statement");
        const QString yes = u"Верно?"_s;
        QTest::newRow("definition p1") << 9 << 1 << yes << QStringList{u"Небольшой рассказ нравоучительного характера"_s};
        QTest::newRow("definition p2") << 9 << 2 << yes << QStringList{u"Заключает в себе поучение или мораль в иносказательной форме"_s};
        QTest::newRow("definition p3") << 9 << 3 << yes << QStringList{u"Повествование с историческим содержанием"_s};
        QTest::newRow("definition p4") << 9 << 4 << yes
            << QStringList{u"Короткий сатирический рассказ, имеющий иносказательный смысл. Персонажами часто выступают животные, "_s,
                           u"растения и предметы."_s};
        QTest::newRow("definition p5") << 9 << 5 << yes << QStringList{u"Содержит сравнение с чем-то обычным и загадку, требующую размышления"_s};
        QTest::newRow("morals p1") << 10 << 1 << QString() << QStringList{u"Чего не желаешь себе, не делай другим."_s};
        QTest::newRow("morals p2") << 10 << 2 << QString() << QStringList{u"Не суди ближнего своего."_s};
        QTest::newRow("morals p3") << 10 << 3 << QString() << QStringList{u"Не упускай своей выгоды."_s};
        QTest::newRow("morals p4") << 10 << 4 << QString() << QStringList{u"Люби себя всяким, принимай в себе хорошее и плохое."_s};
        QTest::newRow("morals p5") << 10 << 5 << QString() << QStringList{u"Радуйся каждой минуте жизни."_s};
        QTest::newRow("morals p6") << 10 << 6 << QString() << QStringList{u"Храни малое, не стремись за большим."_s};
        QTest::newRow("morals p7") << 10 << 7 << QString() << QStringList{u"Не зарывай таланты в землю."_s};
        QTest::newRow("morals p8") << 10 << 8 << QString() << QStringList{u"Достигай цели любыми средствами."_s};
    }

    // Before any show: each card as the pupil meets it, a box to tick above its statement.
    void cards()
    {
        QFETCH(int, n);
        QFETCH(int, card);
        QFETCH(QString, caption);
        QFETCH(QStringList, statement);
        const Quiz q = quizWindow(n);
        TPanel* p = q.cards[card - 1];
        TCheckBox* box = q.boxes[card - 1];
        TMemo* memo = q.memos[card - 1];
        QCOMPARE(p->Parent(), static_cast<TWinControl*>(q.container));
        QCOMPARE(p->Caption(), String());
        // The box at the card's top left, the statement below it filling the rest of the card.
        QWidget* face = widgetOf(p);
        const QRect boxIn(widgetOf(box)->mapTo(face, QPoint(0, 0)), widgetOf(box)->size());
        const QRect memoIn(widgetOf(memo)->mapTo(face, QPoint(0, 0)), widgetOf(memo)->size());
        QVERIFY(widgetOf(box)->isVisibleTo(face) && widgetOf(memo)->isVisibleTo(face));
        QVERIFY2(boxIn.left() < 8 && boxIn.top() < 8, qPrintable(u"box at %1,%2"_s.arg(boxIn.left()).arg(boxIn.top())));
        QVERIFY(memoIn.top() > boxIn.bottom());
        QVERIFY(face->rect().contains(boxIn) && face->rect().contains(memoIn));
        QCOMPARE(text(box->Caption()), caption);
        QCOMPARE(widgetOf(box)->property("text").toString(), caption);
        QVERIFY(!box->Checked());
        QVERIFY(box->OnClick);
        QVERIFY(!qobject_cast<QCheckBox*>(widgetOf(box))->isTristate());
        QCOMPARE(widgetOf(box)->layoutDirection(), Qt::LeftToRight);  // the box on the left
        // Its answer: the definition's Tag, 1 to be ticked.
        QCOMPARE(box->Tag() == 1, q.key[card - 1]);

        QCOMPARE(lines(memo), statement);
        QCOMPARE(memo->Text(), statement.join(u'\n').toStdString());
        QCOMPARE(memo->Font().PixelHeight(), 16);
        QCOMPARE(memo->Font().Color, clWindowText);
        QCOMPARE(memo->Color(), clWindow);
        QCOMPARE(memo->ScrollBars(), ssVertical);
        QVERIFY(memo->WordWrap());
        QVERIFY(!memo->ReadOnly());
        auto* edit = qobject_cast<QTextEdit*>(widgetOf(memo));
        QVERIFY(edit);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(0, 0, 0));
    }

    void headers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("bars");        // top to bottom
        QTest::addColumn<QList<int>>("barHeights");
        QTest::addColumn<QStringList>("labels");      // one per bar
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<int>>("colours");
        QTest::addColumn<int>("labelLeft");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("success");
        QTest::newRow("definition") << 9 << QStringList{u"Panel2"_s, u"Panel3"_s} << QList<int>{41, 41}
            << QStringList{u"Label1"_s, u"Label2"_s} << QStringList{u"Выбери правильный ответ"_s, u"Притча это"_s}
            << QList<int>{clBlue, clRed} << 16 << u"Panel4"_s
            << u"    Ответ правильный. \n Смотри следующий вопрос."_s;
        QTest::newRow("morals") << 10 << QStringList{u"Panel3"_s} << QList<int>{49} << QStringList{u"Label1"_s}
            << QStringList{u"Чему вас научили притчи, рассказанные на этом уроке?"_s} << QList<int>{clBlue} << 8
            << u"Panel2"_s
            << u"        Молодец! \n Ты талантливый слушатель и читатель. \n Лови еще несколько талантов на счастье."_s;
    }

    // The header bars, headings, middle panel and container; the texts the answer check shows.
    void headers()
    {
        QFETCH(int, n);
        QFETCH(QStringList, bars);
        QFETCH(QList<int>, barHeights);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, headings);
        QFETCH(QList<int>, colours);
        QFETCH(int, labelLeft);
        QFETCH(QString, middle);
        QFETCH(QString, success);
        const Quiz q = quizWindow(n);
        int top = 0;
        for (int i = 0; i < bars.size(); ++i) {
            auto* bar = find<TPanel>(q.form, bars[i]);
            auto* label = find<TLabel>(q.form, labels[i]);
            QVERIFY(bar && label);
            QCOMPARE(bar->Align(), alTop);
            QCOMPARE(bar->Top(), top);
            QCOMPARE(bar->Height(), barHeights[i]);
            QCOMPARE(bar->BorderStyle(), TBorderStyle::bsSingle);
            QCOMPARE(label->Parent(), static_cast<TWinControl*>(bar));
            QCOMPARE(text(label->Caption()), headings[i]);
            QCOMPARE(label->Left(), labelLeft);
            QCOMPARE(label->Top(), 8);
            QCOMPARE(label->Font().PixelHeight(), 21);
            QCOMPARE(label->Font().Charset, RUSSIAN_CHARSET);
            QCOMPARE(label->Font().Color, colours[i]);
            QVERIFY(!label->Font().Bold);
            top += barHeights[i];
        }
        auto* mid = find<TPanel>(q.form, middle);
        QVERIFY(mid);
        QCOMPARE(mid->Align(), alClient);
        QCOMPARE(mid->Top(), top);
        QCOMPARE(mid->BorderStyle(), TBorderStyle::bsSingle);
        QCOMPARE(q.container->Parent(), static_cast<TWinControl*>(mid));
        QCOMPARE(q.container->Align(), alClient);
        QCOMPARE(q.container->BorderStyle(), TBorderStyle::bsSingle);
        // At design size the containers are 1013 x 390 and 1009 x 402.
        QCOMPARE(QSize(q.container->Width(), q.container->Height()), n == 9 ? QSize(1013, 390) : QSize(1009, 402));
        QCOMPARE(text(q.form->ResStr("SuccessText")), success);
        QCOMPARE(text(q.form->ResStr("RetryText")), kRetry);
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<bool>>("ticks");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("right");
        const bool T = true, F = false;
        // Wrong answers first: the next window is still hidden for them.
        QTest::newRow("definition: none ticked") << 9 << QList<bool>{F, F, F, F, F} << false << false;
        QTest::newRow("definition: all ticked") << 9 << QList<bool>{T, T, T, T, T} << false << false;
        QTest::newRow("definition: key + box 3") << 9 << QList<bool>{T, T, T, F, T} << false << false;
        QTest::newRow("definition: key + box 4") << 9 << QList<bool>{T, T, F, T, T} << false << false;
        QTest::newRow("definition: key - box 1") << 9 << QList<bool>{F, T, F, F, T} << false << false;
        QTest::newRow("definition: key - box 5") << 9 << QList<bool>{T, T, F, F, F} << false << false;
        QTest::newRow("definition: the key") << 9 << QList<bool>{T, T, F, F, T} << false << true;
        QTest::newRow("definition: the key, texts edited") << 9 << QList<bool>{T, T, F, F, T} << true << true;
        QTest::newRow("morals: none ticked") << 10 << QList<bool>{F, F, F, F, F, F, F, F} << false << false;
        QTest::newRow("morals: all ticked") << 10 << QList<bool>{T, T, T, T, T, T, T, T} << false << false;
        QTest::newRow("morals: key + box 8") << 10 << QList<bool>{T, T, F, F, T, F, T, T} << false << false;
        QTest::newRow("morals: key + box 3") << 10 << QList<bool>{T, T, T, F, T, F, T, F} << false << false;
        QTest::newRow("morals: key - box 7") << 10 << QList<bool>{T, T, F, F, T, F, F, F} << false << false;
        QTest::newRow("morals: key - box 2") << 10 << QList<bool>{T, F, F, F, T, F, T, F} << false << false;
        QTest::newRow("morals: the key, texts edited") << 10 << QList<bool>{T, T, F, F, T, F, T, F} << true << true;
        QTest::newRow("morals: the key") << 10 << QList<bool>{T, T, F, F, T, F, T, F} << false << true;
    }

    // The ticks set by mouse, the next button pressed, the real box answered.
    void answerCheck()
    {
        QFETCH(int, n);
        QFETCH(QList<bool>, ticks);
        QFETCH(bool, edit);
        QFETCH(bool, right);
        const Quiz q = quizWindow(n);
        q.form->Show();
        QVERIFY(QTest::qWaitForWindowActive(q.form->Widget()));
        for (int i = 0; i < ticks.size(); ++i)
            setTick(q.boxes[i], ticks[i]);
        if (edit) {
            for (TMemo* m : q.memos) {
                QWidget* w = widgetOf(m);
                w->setFocus();
                QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
                type(w, u"Неверно"_s);
            }
        }
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(q.boxes[i]->Checked(), ticks[i]);
        const QList<CardState> before = stateOf(q);
        const bool nextWasVisible = q.nextForm->Widget()->isVisible();
        const size_t forms = Application->Forms().size();

        MessageBoxProbe probe;
        QTest::mouseClick(widgetOf(q.next), Qt::LeftButton);
        QCOMPARE(probe.boxes.size(), 1);
        const BoxRecord& box = probe.boxes.first();
        QCOMPARE(box.buttons, QStringList{u"OK"_s});
        if (right) {
            QCOMPARE(box.title, u"Warning"_s);
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.text, text(q.form->ResStr("SuccessText")));
            QVERIFY(q.nextForm->Widget()->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(q.nextForm->Widget()));
        } else {
            QCOMPARE(box.title, u"Error"_s);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.text, kRetry);
            QCOMPARE(q.nextForm->Widget()->isVisible(), nextWasVisible);
        }
        // The quiz stays, with its ticks, colours and texts; no window is made.
        QVERIFY(q.form->Widget()->isVisible());
        QCOMPARE(stateOf(q), before);
        if (edit)
            for (TMemo* m : q.memos)
                QCOMPARE(text(m->Text()), u"Неверно"_s);
        QCOMPARE(Application->Forms().size(), forms);
    }

    void rightAnswerAgain_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("definition") << 9;
        QTest::newRow("morals") << 10;
    }

    // Passed and brought to the front again: each right answer shows the box again and only raises
    // the next window, whose own show handler does not run again.
    void rightAnswerAgain()
    {
        QFETCH(int, n);
        const Quiz q = quizWindow(n);
        for (int i = 0; i < q.key.size(); ++i)
            QCOMPARE(q.boxes[i]->Checked(), q.key[i]);
        QVERIFY(q.nextForm->Widget()->isVisible());
        int shows = 0;
        const TNotifyEvent original = q.nextForm->OnShow;
        q.nextForm->OnShow = [&](TObject* s) { ++shows; if (original) original(s); };
        const QList<CardState> nextState = n == 9 ? stateOf(quizWindow(10)) : QList<CardState>{};
        for (int round = 0; round < 2; ++round) {
            q.form->Show();
            QVERIFY(QTest::qWaitForWindowActive(q.form->Widget()));
            MessageBoxProbe probe;
            QTest::mouseClick(widgetOf(q.next), Qt::LeftButton);
            QCOMPARE(probe.boxes.size(), 1);
            QCOMPARE(probe.boxes.first().title, u"Warning"_s);
            QCOMPARE(probe.boxes.first().text, text(q.form->ResStr("SuccessText")));
            QVERIFY(QTest::qWaitForWindowActive(q.nextForm->Widget()));
        }
        q.nextForm->OnShow = original;
        QCOMPARE(shows, 0);
        QCOMPARE(Application->Forms().size(), size_t(11));
        QVERIFY(q.form->Widget()->isVisible());
        if (n == 9)
            QCOMPARE(stateOf(quizWindow(10)), nextState);
    }

    // The key stands beside its statement: cards 1 and 3 trading statements and keys in the
    // definition trade the right answer too.
    void keysTravelWithTheirStatements()
    {
        EditedQuiz edited([](QJsonObject& box1, QJsonObject& memo1, QJsonObject& box3, QJsonObject& memo3) {
            const QJsonValue tag = box1[u"Tag"_s];
            box1[u"Tag"_s] = box3[u"Tag"_s];
            box3[u"Tag"_s] = tag;
            const QJsonValue lines = memo1[u"Lines"_s];
            memo1[u"Lines"_s] = memo3[u"Lines"_s];
            memo3[u"Lines"_s] = lines;
        });
        TForm9 quiz(Application);
        quiz.SetWindowState(wsNormal);
        quiz.Show();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.Widget()));
        // Ticks 1, 2, 5 were right; now box 1 holds what box 3 held: 2, 3, 5 is right.
        for (auto [box, tick] : {std::pair{quiz.CheckBox1, false}, {quiz.CheckBox2, true}, {quiz.CheckBox3, true},
                                 {quiz.CheckBox4, false}, {quiz.CheckBox5, true}})
            setTick(box, tick);
        const bool nextWasVisible = Form10->Widget()->isVisible();
        MessageBoxProbe probe;
        QTest::mouseClick(widgetOf(quiz.SpeedButton2), Qt::LeftButton);
        QCOMPARE(probe.boxes.size(), 1);
        QCOMPARE(probe.boxes.first().title, u"Warning"_s);
        quiz.Hide();
        if (!nextWasVisible)
            Form10->Hide();
    }

    void keyThatIsNoKey()
    {
        EditedQuiz edited([](QJsonObject&, QJsonObject&, QJsonObject& box3, QJsonObject&) { box3[u"Tag"_s] = 7; });
        try {
            TForm9 quiz(Application);
            QFAIL("a key of 7 was accepted");
        } catch (const Exception& e) {
            const QString m = QString::fromStdString(e.Message());
            QVERIFY2(m.contains(u"Form9 (quiz/DefinitionQuiz.json): CheckBox3.Tag"_s) && m.contains(u"not 7"_s), qPrintable(m));
        }
    }

    // A box without its key is a definition left unfinished, not a box to leave empty.
    void keyMissing()
    {
        EditedQuiz edited([](QJsonObject&, QJsonObject&, QJsonObject& box3, QJsonObject&) { box3.remove(u"Tag"_s); });
        try {
            TForm9 quiz(Application);
            QFAIL("a box without its key was accepted");
        } catch (const Exception& e) {
            const QString m = QString::fromStdString(e.Message());
            QVERIFY2(m.contains(u"Form9 (quiz/DefinitionQuiz.json): CheckBox3.Tag: the box has no answer key"_s), qPrintable(m));
        }
    }

    void grid_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSize>("size");  // the window's client size; empty: as shown, maximized
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QList<QRect>>("cards");
        // Definition quiz, 3 x 3 cells, cards at (row, column) 00, 02, 11, 20, 22 of a container
        // W x H: left = column * W / 3, top = row * H / 3, size W / 3 x H / 3.
        // As shown on the offscreen screen: 790 x 667 -> cells 263 x 222, columns at 0, 263, 526.
        QTest::newRow("definition as shown") << 9 << QSize() << QSize(790, 667)
            << QList<QRect>{{0, 0, 263, 222}, {526, 0, 263, 222}, {263, 222, 263, 222}, {0, 444, 263, 222}, {526, 444, 263, 222}};
        // 894 x 391: 298 x 130, rows at 130 and 782 / 3 = 260.
        QTest::newRow("definition 900x520") << 9 << QSize(900, 520) << QSize(894, 391)
            << QList<QRect>{{0, 0, 298, 130}, {596, 0, 298, 130}, {298, 130, 298, 130}, {0, 260, 298, 130}, {596, 260, 298, 130}};
        // 895 x 392: 298 x 130 still, but the third row at 784 / 3 = 261.
        QTest::newRow("definition 901x521") << 9 << QSize(901, 521) << QSize(895, 392)
            << QList<QRect>{{0, 0, 298, 130}, {596, 0, 298, 130}, {298, 130, 298, 130}, {0, 261, 298, 130}, {596, 261, 298, 130}};
        // 896 x 393: height 131, the third column at 1792 / 3 = 597.
        QTest::newRow("definition 902x522") << 9 << QSize(902, 522) << QSize(896, 393)
            << QList<QRect>{{0, 0, 298, 131}, {597, 0, 298, 131}, {298, 131, 298, 131}, {0, 262, 298, 131}, {597, 262, 298, 131}};
        // Morals quiz, 2 rows of 4: left = column * W / 4, top = row * H / 2, size W / 4 x H / 2.
        // 790 x 700: 197 x 350, columns at 0, 197, 395, 592.
        QTest::newRow("morals as shown") << 10 << QSize() << QSize(790, 700)
            << QList<QRect>{{0, 0, 197, 350}, {197, 0, 197, 350}, {395, 0, 197, 350}, {592, 0, 197, 350},
                            {0, 350, 197, 350}, {197, 350, 197, 350}, {395, 350, 197, 350}, {592, 350, 197, 350}};
        // 994 x 464: 248 x 232, columns at 0, 248, 497, 745.
        QTest::newRow("morals 1000x560") << 10 << QSize(1000, 560) << QSize(994, 464)
            << QList<QRect>{{0, 0, 248, 232}, {248, 0, 248, 232}, {497, 0, 248, 232}, {745, 0, 248, 232},
                            {0, 232, 248, 232}, {248, 232, 248, 232}, {497, 232, 248, 232}, {745, 232, 248, 232}};
        // 995 x 465: the same cells, the last column at 2985 / 4 = 746.
        QTest::newRow("morals 1001x561") << 10 << QSize(1001, 561) << QSize(995, 465)
            << QList<QRect>{{0, 0, 248, 232}, {248, 0, 248, 232}, {497, 0, 248, 232}, {746, 0, 248, 232},
                            {0, 232, 248, 232}, {248, 232, 248, 232}, {497, 232, 248, 232}, {746, 232, 248, 232}};
        // 996 x 466: 249 x 233.
        QTest::newRow("morals 1002x562") << 10 << QSize(1002, 562) << QSize(996, 466)
            << QList<QRect>{{0, 0, 249, 233}, {249, 0, 249, 233}, {498, 0, 249, 233}, {747, 0, 249, 233},
                            {0, 233, 249, 233}, {249, 233, 249, 233}, {498, 233, 249, 233}, {747, 233, 249, 233}};
        // 997 x 467: still 249 x 233; one pixel more runs under the border.
        QTest::newRow("morals 1003x563") << 10 << QSize(1003, 563) << QSize(997, 467)
            << QList<QRect>{{0, 0, 249, 233}, {249, 0, 249, 233}, {498, 0, 249, 233}, {747, 0, 249, 233},
                            {0, 233, 249, 233}, {249, 233, 249, 233}, {498, 233, 249, 233}, {747, 233, 249, 233}};
    }

    // On show and on every resize the cards follow the container's outer size; ticks, colours and
    // edits survive it.
    void grid()
    {
        QFETCH(int, n);
        QFETCH(QSize, size);
        QFETCH(QSize, container);
        QFETCH(QList<QRect>, cards);
        const Quiz q = quizWindow(n);
        q.form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(q.form->Widget()));
        const QList<CardState> before = stateOf(q);
        if (size.isValid()) {
            QWidget* w = q.form->Widget();
            w->showNormal();
            w->resize(size);
            QVERIFY(waitFor([&] { return w->size() == size && !w->isMaximized(); }));
            QVERIFY(waitFor([&] { return q.form->ClientWidth() == size.width(); }));
        }
        // The container fills the middle panel; its outer size is its client size and its border.
        QCOMPARE(q.container->Width(), q.container->ClientWidth() + 4);
        QCOMPARE(q.container->Width(), q.container->Parent()->ClientWidth() - 2);
        verifyGrid(q, container, cards);
        // The right column runs under the container's right border.
        const TPanel* last = q.cards.last();
        QVERIFY(last->Left() + last->Width() > q.container->ClientWidth());
        QCOMPARE(stateOf(q), before);
    }

    void highlight_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("way");
        for (const char* way : {"mouse", "space", "code"}) {
            QTest::addRow("definition p3 by %s", way) << 9 << 3 << QString::fromLatin1(way);
            QTest::addRow("morals p6 by %s", way) << 10 << 6 << QString::fromLatin1(way);
        }
        QTest::addRow("definition p5 by mouse") << 9 << 5 << u"mouse"_s;
        QTest::addRow("morals p1 by space") << 10 << 1 << u"space"_s;
    }

    // Ticking turns that statement red and unticking black, by mouse, space bar or code;
    // no other card changes.
    void highlight()
    {
        QFETCH(int, n);
        QFETCH(int, card);
        QFETCH(QString, way);
        const Quiz q = quizWindow(n);
        q.form->Show();
        QVERIFY(QTest::qWaitForWindowActive(q.form->Widget()));
        TCheckBox* box = q.boxes[card - 1];
        TMemo* memo = q.memos[card - 1];
        auto toggle = [&] {
            if (way == u"mouse") {
                QTest::mouseClick(widgetOf(box), Qt::LeftButton, {}, QPoint(7, 8));
            } else if (way == u"space") {
                widgetOf(box)->setFocus();
                QTest::keyClick(widgetOf(box), Qt::Key_Space);
            } else {
                box->SetChecked(!box->Checked());
            }
        };
        box->SetChecked(false);
        QCOMPARE(memo->Font().Color, clBlack);
        QList<CardState> others = stateOf(q);
        others.removeAt(card - 1);
        for (int round = 0; round < 2; ++round) {
            toggle();
            QVERIFY(box->Checked());
            QCOMPARE(memo->Font().Color, clRed);
            QCOMPARE(widgetOf(memo)->palette().color(QPalette::Text), QColor(255, 0, 0));
            QVERIFY(pixelsNear(memo, Qt::red) > 20);
            QCOMPARE(pixelsNear(memo, Qt::black), 0);
            toggle();
            QVERIFY(!box->Checked());
            QCOMPARE(memo->Font().Color, clBlack);
            QVERIFY(pixelsNear(memo, Qt::black) > 20);
            QCOMPARE(pixelsNear(memo, Qt::red), 0);
        }
        QList<CardState> now = stateOf(q);
        now.removeAt(card - 1);
        QCOMPARE(now, others);
        // Setting the state it already has is no click.
        box->SetChecked(false);
        TFont f = memo->Font();
        f.Color = clBlue;
        memo->SetFont(f);
        box->SetChecked(false);
        QCOMPARE(memo->Font().Color, clBlue);
        box->SetChecked(true);
        QCOMPARE(memo->Font().Color, clRed);
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("cards");
        QTest::newRow("definition") << 9 << QList<int>{5, 4, 2, 3, 1};
        QTest::newRow("morals") << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    }

    // Among the cards as given, the check box before the memo; Tab stops at the boxes alone (one
    // stop per card: the box says its statement), the memos take the focus from a click, and
    // the walk leaves the texts be.
    void tabOrder()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, cards);
        const Quiz q = quizWindow(n);
        QList<TControl*> order, expected;
        for (int c : cards) {
            order << q.boxes[c - 1] << q.memos[c - 1];
            expected << q.boxes[c - 1];
            QCOMPARE(widgetOf(q.memos[c - 1])->focusPolicy(), Qt::ClickFocus);
        }
        const auto chain = q.form->FocusChain();
        QCOMPARE(QList<TControl*>(chain.begin(), chain.end()), order);

        q.form->Show();
        QVERIFY(QTest::qWaitForWindowActive(q.form->Widget()));
        const QList<CardState> before = stateOf(q);
        widgetOf(expected.first())->setFocus(Qt::TabFocusReason);
        QVERIFY(waitFor([&] { return QApplication::focusWidget() == widgetOf(expected.first()); }));
        for (int step = 1; step <= expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* want = widgetOf(expected[step % expected.size()]);
            QWidget* got = QApplication::focusWidget();
            QVERIFY2(got == want, qPrintable(u"step %1: focus on %2"_s.arg(step).arg(
                                      got ? QString::fromLatin1(got->metaObject()->className()) : u"nothing"_s)));
        }
        QCOMPARE(stateOf(q), before);
    }
};

VCL_WINDOW_TEST_MAIN(StatementCardQuizTest, CreateLessonWindows())
#include "StatementCardQuizTest.moc"
