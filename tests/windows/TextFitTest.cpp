// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of a set size holds all of its lines in the lesson's fonts: each static text, label
// and memo without a scroll bar of the eleven windows, before the first show, maximized, restored,
// at 1024 x 768 and at the smallest size the window takes; the reading task's heading at every
// width from its window's minimum up. Run once per scale (--scale F, as the program takes it) on
// a screen that holds the classroom's 1280 x 800 at that scale.
#include "WindowTest.h"

#include "shell/Startup.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <cstring>
#include <memory>

using namespace vcl;
using namespace Qt::StringLiterals;

namespace {

double gScale = 1;
// Each window's outer size before its first show: the size it is designed and restored at.
QMap<const TForm*, QSize> gDesigned;

QString text(const String& s) { return QString::fromStdString(s); }

TForm* formNamed(const QString& name)
{
    for (TForm* f : Application->Forms())
        if (text(f->Name()) == name)
            return f;
    return nullptr;
}

// The lesson's controls with a text of a set size, in creation order.
struct FixedText {
    QString form;
    QString name;
};

QList<FixedText> fixedTexts()
{
    QList<FixedText> out;
    for (TForm* f : Application->Forms())
        for (int i = 0; i < f->ComponentCount(); ++i) {
            TComponent* c = f->Components(i);
            auto* memo = dynamic_cast<TMemo*>(c);
            const bool fixedMemo = memo && memo->ScrollBars() == ssNone;
            auto* st = dynamic_cast<TStaticText*>(c);
            if ((st && !st->AutoSize()) || dynamic_cast<TLabel*>(c) || fixedMemo)
                out.push_back({text(f->Name()), text(c->Name())});
        }
    return out;
}

// The windows the pupil can size: every lesson window; the title window keeps its size.
bool sizeable(const TForm* f) { return f != Application->MainForm(); }

// Puts a window in one of the states the table names; true when it is there.
bool bring(TForm* f, const QString& state)
{
    QWidget* w = f->Widget();
    if (state == u"designed")
        return !w->isVisible();
    if (!w->isVisible()) {
        f->Show();
        if (!QTest::qWaitForWindowExposed(w))
            return false;
    }
    if (state == u"shown" || !sizeable(f))
        return true;
    if (state == u"maximized") {
        w->showMaximized();
        // The screen's width and height, less what rounding a frame of device pixels takes.
        return waitFor([f, w] { return w->isMaximized() && std::abs(f->Width() - 1280) <= 2 && std::abs(f->Height() - 800) <= 2; });
    }
    if (w->isMaximized() || w->isFullScreen()) {
        // The first restore takes the designed size and place in the framework's own time.
        w->showNormal();
        if (!waitFor([w] { return !w->isMaximized(); }) || !waitFor([f] { return f->FrameSettled(); }))
            return false;
    }
    // The frame as the platform reports it: outer less client.
    const QSize frame(f->Width() - f->ClientWidth(), f->Height() - f->ClientHeight());
    if (state == u"restored") {
        const QSize designed = gDesigned.value(f);
        w->resize(designed - frame);
        return waitFor([f, designed] { return QSize(f->Width(), f->Height()) == designed; });
    }
    QSize outer;
    if (state == u"1024x768")
        outer = QSize(1024, 768);
    else if (state == u"smallest")
        outer = QSize(1, 1);
    w->resize(outer - frame);
    const QSize wanted = outer.expandedTo(w->minimumSize() + frame);
    return waitFor([f, wanted] { return QSize(f->Width(), f->Height()) == wanted; });
}

// A memo's text laid out at the memo's own width, as the box stands now (also while hidden).
QSizeF memoTextSize(const TMemo* m, int& room)
{
    const auto* e = static_cast<const QTextEdit*>(widgetOf(m));
    const int frame = e->frameWidth();
    std::unique_ptr<QTextDocument> doc(e->document()->clone());
    doc->setDefaultFont(e->font());
    doc->setTextWidth(m->Width() - 2 * frame);
    room = m->Height() - 2 * frame;
    return doc->size();
}

QString holds(TControl* c)
{
    if (auto* st = dynamic_cast<TStaticText*>(c)) {
        const QFontMetricsF fm(widgetOf(c)->font());
        const std::vector<String> lines = st->WrappedLines();
        for (const String& l : lines)
            if (fm.horizontalAdvance(text(l).trimmed()) > st->Width())
                return u"\"%1\" is wider than %2"_s.arg(text(l)).arg(st->Width());
        if (st->WholeLinesShown() != int(lines.size()))
            return u"%1 of %2 lines whole in %3 x %4"_s.arg(st->WholeLinesShown()).arg(lines.size()).arg(st->Width()).arg(st->Height());
        return {};
    }
    if (auto* m = dynamic_cast<TMemo*>(c)) {
        int room = 0;
        const QSizeF s = memoTextSize(m, room);
        if (s.height() > room)
            return u"%1 px of text in %2 px (%3 wide)"_s.arg(s.height()).arg(room).arg(m->Width());
        return {};
    }
    // A label: one line, its whole text.
    const QFontMetricsF fm(widgetOf(c)->font());
    if (fm.horizontalAdvance(text(c->Caption())) > c->Width() || fm.height() > c->Height())
        return u"%1 x %2 for a line of %3 x %4"_s.arg(c->Width()).arg(c->Height()).arg(fm.horizontalAdvance(text(c->Caption()))).arg(fm.height());
    return {};
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyFixedText_data();
    void everyFixedText();
    void headingAtEveryWidth();
    void messageTexts_data();
    void messageTexts();
};

void TextFitTest::initTestCase()
{
    QScreen* s = QGuiApplication::primaryScreen();
    QCOMPARE(s->availableGeometry(), QRect(0, 0, 1280, 800));
    QVERIFY(std::abs(s->devicePixelRatio() - gScale) < 1e-6);
    // The table reaches into every kind: the two texts that were cut, the heading, a label.
    QStringList names;
    for (const FixedText& t : fixedTexts())
        names << t.form + u'.' + t.name;
    for (const char* known : {"Form4.StaticText1", "Form5.StaticText4", "Form8.Memo3", "Form8.Memo1", "Form7.Label1"})
        QVERIFY2(names.contains(QString::fromLatin1(known)), known);
    for (TForm* f : Application->Forms()) {
        QVERIFY(!f->Widget()->isVisible());
        gDesigned.insert(f, QSize(f->Width(), f->Height()));
    }
}

void TextFitTest::everyFixedText_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    // Designed first: every window is still hidden then.
    for (const char* state : {"designed", "maximized", "restored", "1024x768", "smallest"})
        for (const FixedText& t : fixedTexts())
            QTest::addRow("%s %s %s", qPrintable(t.form), qPrintable(t.name), state) << t.form << t.name << QString::fromLatin1(state);
}

void TextFitTest::everyFixedText()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, state);
    TForm* f = formNamed(form);
    QVERIFY(f);
    QVERIFY2(bring(f, state), qPrintable(state));
    auto* c = dynamic_cast<TControl*>(f->FindComponent(name.toStdString()));
    QVERIFY(c);
    const QString fault = holds(c);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Wherever the window is not squeezed to its least, the box stands whole inside its panel.
    if (state != u"smallest") {
        TWinControl* p = c->Parent();
        QVERIFY2(c->Left() >= 0 && c->Left() + c->Width() <= p->ClientWidth(),
                 qPrintable(u"%1..%2 in %3"_s.arg(c->Left()).arg(c->Left() + c->Width()).arg(p->ClientWidth())));
        QVERIFY2(c->Top() >= 0 && c->Top() + c->Height() <= p->ClientHeight(),
                 qPrintable(u"%1..%2 in %3"_s.arg(c->Top()).arg(c->Top() + c->Height()).arg(p->ClientHeight())));
    }
}

// The heading's lines, wrapped at the memo's width, stand whole at every width the window takes:
// from its minimum (the widget will go no narrower) to maximized, the restored 1024 x 612 and a
// 1024 x 768 screen's 1020 among them.
void TextFitTest::headingAtEveryWidth()
{
    TForm* f = formNamed(u"Form8"_s);
    QVERIFY(f);
    QWidget* w = f->Widget();
    QVERIFY(bring(f, u"restored"_s));
    TMemo* heading = dynamic_cast<TMemo*>(f->FindComponent("Memo3"));
    QVERIFY(heading);
    const int narrowest = w->minimumWidth();
    QVERIFY2(narrowest > 0 && narrowest <= 1020, qPrintable(QString::number(narrowest)));
    auto* e = static_cast<QTextEdit*>(widgetOf(heading));
    for (int client = narrowest - 8; client <= 1276; ++client) {
        w->resize(client, 608);
        const int expected = std::max(client, narrowest);
        QVERIFY(waitFor([&] { return f->ClientWidth() == expected; }));
        int room = 0;
        const QSizeF s = memoTextSize(heading, room);
        QVERIFY2(s.height() <= room, qPrintable(u"client %1: %2 px of text in %3"_s.arg(expected).arg(s.height()).arg(room)));
        // The widget's own layout agrees: nothing to scroll to.
        QVERIFY2(e->document()->size().height() <= e->viewport()->height(), qPrintable(u"client %1"_s.arg(expected)));
    }
}

void TextFitTest::messageTexts_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("key");
    QTest::newRow("fish") << u"Form2"_s << u"FishText"_s;
    QTest::newRow("well") << u"Form2"_s << u"WellText"_s;
    QTest::newRow("definition quiz, right") << u"Form9"_s << u"SuccessText"_s;
    QTest::newRow("definition quiz, wrong") << u"Form9"_s << u"RetryText"_s;
    QTest::newRow("morals quiz, right") << u"Form10"_s << u"SuccessText"_s;
    QTest::newRow("reward, no talents") << u"Form11"_s << u"BitmapFailed"_s;
}

// The lesson's message boxes hold their whole text: every line as it wraps in the box's label
// stands inside it, none runs past its right edge.
void TextFitTest::messageTexts()
{
    QFETCH(QString, form);
    QFETCH(QString, key);
    TForm* f = formNamed(form);
    QVERIFY(f);
    const String message = f->ResStr(key.toStdString().c_str());
    MessageBoxProbe probe;
    QString fault = u"no box"_s;
    probe.onBox = [&](QMessageBox* box) {
        const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        if (!label) {
            fault = u"no label"_s;
            return;
        }
        const QFontMetricsF fm(label->font());
        const QRect room = label->contentsRect();
        fault.clear();
        if (!label->wordWrap()) {
            for (const QString& line : label->text().split(u'\n'))
                if (fm.horizontalAdvance(line) > room.width())
                    fault = u"\"%1\" on one line in %2 px"_s.arg(line).arg(room.width());
            return;
        }
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            fault = u"%1 px of text in %2"_s.arg(needed).arg(label->height());
        if (!box->rect().contains(label->geometry()))
            fault = u"the label runs out of its box"_s;
    };
    MessageDlg(message, mtConfirmation, {mbOK}, 0);
    QCOMPARE(probe.boxes.size(), 1);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

int main(int argc, char** argv)
{
    // --scale F: the lesson drawn at F, as the program's own option sets it; the rest goes to Qt Test.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            gScale = std::atof(argv[++i]);
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    QTemporaryDir dir(QDir::currentPath() + u"/screen-XXXXXX"_s);  // on the current drive
    // The screen's pixels at that scale hold the classroom's 1280 x 800.
    const QByteArray screens = QStringLiteral(R"({"screens": [{"name": "classroom", "x": 0, "y": 0, "width": %1, "height": %2,
                "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                                   .arg(std::lround(1280 * gScale))
                                   .arg(std::lround(800 * gScale))
                                   .toUtf8();
    if (gScale <= 0 || !useOffscreenScreens(dir.path(), screens))
        return 2;
    TApplication::SetScaleFactor(gScale);
    TApplication application(n, args.data());
    CreateLessonWindows();
    TextFitTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, n, args.data());
}

#include "TextFitTest.moc"
