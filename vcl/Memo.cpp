// SPDX-License-Identifier: GPL-3.0-or-later
// The memo: a multi-line plain-text box over Qt's text edit that scrolls by whole lines and sets
// its lines closer where no scroll bar could reach them, and its lines as a list of texts.
#include "Memo.h"

#include "qt/Bridge.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vcl {

namespace {

QTextEdit* editOf(const TMemo* m) { return static_cast<QTextEdit*>(m->Widget()); }

}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QTextEdit)
{
    QTextEdit* e = editOf(this);
    e->setAcceptRichText(false);
    e->setUndoRedoEnabled(true);
    e->setFocusPolicy(Qt::StrongFocus);
    // Tab walks on to the next control; it is not typed into the text.
    e->setTabChangesFocus(true);
    // The sunken two-pixel edge of a memo on the lesson's home platform.
    e->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    e->document()->setDocumentMargin(1);
    color_ = clWindow;
    SetTabStop(true);
    SetWordWrap(true);
    SetScrollBars(ssNone);
    QObject::connect(e->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, e,
                     [this] { FitLines(); });
    // Whole lines: the wheel, the bar's arrows and page steps, and the caret keys all scroll
    // through the bar's value; each stop is moved on to a line's top in the direction it went.
    QScrollBar* bar = e->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, e, [this, bar](int v) {
        const int snapped = WholeLineScroll(v, v >= lastScroll_);
        lastScroll_ = snapped;
        if (snapped != v)
            bar->setValue(snapped);
    });
    QObject::connect(bar, &QScrollBar::rangeChanged, e, [this] { FitScrollRange(); });
}

namespace {

// The tops of a document's laid-out lines, in document pixels.
std::vector<qreal> lineTops(const QTextDocument* doc)
{
    std::vector<qreal> tops;
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF box = layout->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() == 0) {
            tops.push_back(box.top());
            continue;
        }
        for (int i = 0; i < l->lineCount(); ++i)
            tops.push_back(box.top() + l->lineAt(i).y());
    }
    return tops;
}

}  // namespace

int TMemo::WholeLineScroll(int value, bool down) const
{
    const QTextEdit* e = editOf(this);
    const QTextDocument* doc = e->document();
    // A line stands whole at the top when its top lies the document's margin below the view's,
    // as the first line does at 0.
    const qreal margin = doc->documentMargin();
    int below = 0, above = 0;
    bool haveBelow = false;
    for (const qreal top : lineTops(doc)) {
        const int stop = std::max(0, int(std::ceil(top - margin)));
        if (stop <= value)
            above = stop;
        if (stop >= value && !haveBelow) {
            below = stop;
            haveBelow = true;
        }
    }
    if (!haveBelow)
        return value;
    return down ? below : above;
}

void TMemo::FitScrollRange()
{
    QScrollBar* bar = editOf(this)->verticalScrollBar();
    // The last stop is a line's top too: the range reaches the next one.
    const int end = WholeLineScroll(bar->maximum(), true);
    if (end > bar->maximum())
        bar->setMaximum(end);
}

void TMemo::BoundsChanged(bool sizeChanged)
{
    TWinControl::BoundsChanged(sizeChanged);
    if (sizeChanged)
        FitLines();
}

void TMemo::FitLines()
{
    if (fitting_)
        return;
    QTextEdit* e = editOf(this);
    QTextDocument* doc = e->document();
    qreal pitch = 0;
    if (scrollBars_ == ssNone && wordWrap_) {
        // The lines as they wrap at the box's own width (its widget may not be laid out yet).
        const int frame = e->frameWidth();
        std::unique_ptr<QTextDocument> probe(doc->clone());
        probe->setDefaultFont(e->font());
        probe->setTextWidth(std::max(1, Width() - 2 * frame));
        QTextCursor all(probe.get());
        all.select(QTextCursor::Document);
        QTextBlockFormat single;
        single.setLineHeight(0, QTextBlockFormat::SingleHeight);
        all.mergeBlockFormat(single);
        const qreal room = Height() - 2 * frame - 2 * doc->documentMargin();
        const qreal natural = probe->size().height() - 2 * doc->documentMargin();
        const auto lines = qreal(lineTops(probe.get()).size());
        if (natural > room && lines > 0) {
            QString text = doc->toPlainText();
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            // The letters' own outlines, whatever the screen's hinting: to the pixel, the tallest
            // top and the deepest foot of two lines meet only where they stand one above the
            // other, and then by less than a pixel.
            QPainterPath outline;
            outline.addText(0, 0, e->font(), text);
            const qreal ink = std::floor(outline.boundingRect().height());
            pitch = std::max(ink, std::floor(room / lines));
            if (pitch * lines >= natural)
                pitch = 0;
        }
    }
    // An arrow's step a little short of a line: the stop moves on to the next line's top.
    const qreal step = pitch > 0 ? pitch : QFontMetricsF(e->font()).lineSpacing();
    e->verticalScrollBar()->setSingleStep(std::max(1, int(std::floor(step)) - 1));
    if (pitch == linePitch_)
        return;
    linePitch_ = pitch;
    fitting_ = true;
    const bool undo = doc->isUndoRedoEnabled();
    const bool modified = doc->isModified();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    if (pitch > 0)
        f.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
    else
        f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    c.mergeBlockFormat(f);
    doc->setUndoRedoEnabled(undo);
    doc->setModified(modified);
    fitting_ = false;
}

String TMemo::Text() const { return qt::us(editOf(this)->toPlainText()); }

void TMemo::SetText(const String& text)
{
    editOf(this)->setPlainText(qt::qs(text));
    ApplyAlignment();
}

void TMemo::SetWordWrap(bool w)
{
    wordWrap_ = w;
    editOf(this)->setLineWrapMode(w ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TMemo::SetReadOnly(bool r)
{
    readOnly_ = r;
    QTextEdit* e = editOf(this);
    e->setReadOnly(r);
    // Read-only text can still be selected and copied, by mouse and by keyboard.
    if (r)
        e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetScrollBars(TScrollStyle s)
{
    scrollBars_ = s;
    QTextEdit* e = editOf(this);
    // A memo's scroll bar is there whether or not the text needs it.
    const bool v = s == ssVertical || s == ssBoth;
    const bool h = s == ssHorizontal || s == ssBoth;
    e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FitLines();
}

void TMemo::SetAlignment(TAlignment a)
{
    alignment_ = a;
    ApplyAlignment();
}

void TMemo::ApplyAlignment()
{
    const Qt::Alignment qa = alignment_ == taCenter         ? Qt::AlignHCenter
                             : alignment_ == taRightJustify ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    QTextDocument* doc = editOf(this)->document();
    QTextOption opt = doc->defaultTextOption();
    opt.setAlignment(qa);
    doc->setDefaultTextOption(opt);
    // Lines typed later split a block and keep its format, so every block carries it. This is
    // not an edit the pupil could undo.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(qa);
    c.mergeBlockFormat(f);
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

void TMemo::FontChanged()
{
    QTextEdit* e = editOf(this);
    e->setFont(qt::toQFont(font_));
    // Only the text takes the font's colour; the scroll bars keep the platform's.
    QPalette p = e->palette();
    p.setColor(QPalette::Text, qt::toQColor(font_.Color));
    e->setPalette(p);
    e->viewport()->update();
}

void TMemo::ColorChanged()
{
    QTextEdit* e = editOf(this);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, qt::toQColor(color_));
    e->setPalette(p);
    e->viewport()->update();
}

// ---- TStrings -----------------------------------------------------------------------------

std::vector<String> TStrings::Split() const
{
    std::vector<String> lines;
    const String text = memo_->Text();
    if (text.empty())
        return lines;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        if (nl == String::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

int TStrings::Count() const { return static_cast<int>(Split().size()); }

String TStrings::Strings(int i) const
{
    const auto lines = Split();
    if (i < 0 || i >= static_cast<int>(lines.size()))
        throw Exception(memo_->Name() + ": there is no line " + std::to_string(i) + " (the memo has " +
                        std::to_string(lines.size()) + ")");
    return lines[static_cast<size_t>(i)];
}

String TStrings::Text() const { return memo_->Text(); }

void TStrings::SetText(const String& text) { memo_->SetText(text); }

void TStrings::Assign(const std::vector<String>& lines)
{
    String text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines[i];
    }
    memo_->SetText(text);
}

void TStrings::Add(const String& line)
{
    auto lines = Split();
    lines.push_back(line);
    Assign(lines);
}

void TStrings::Clear() { memo_->SetText(String()); }

}  // namespace vcl

// ---- definitions ---------------------------------------------------------------------------

#include "qt/Definition.h"

#include <QJsonArray>

namespace vcl::definition {

void describeMemo(ClassTable& table)
{
    describe<TMemo>(table, {
        custom("Lines", [](TComponent* c, const QJsonValue& v, Context& cx) {
            if (!v.isArray())
                cx.fail("a list of lines is expected");
            std::vector<String> lines;
            for (const QJsonValue& line : v.toArray())
                lines.push_back(toStr(line, cx));
            as<TMemo>(c)->Lines()->Assign(lines);
        }),
        prop("WordWrap", &TMemo::SetWordWrap, toBool),
        prop("ReadOnly", &TMemo::SetReadOnly, toBool),
        prop("ScrollBars", &TMemo::SetScrollBars,
             enumOf<TScrollStyle>({{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}})),
        prop("Alignment", &TMemo::SetAlignment,
             enumOf<TAlignment>({{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}})),
    });
}

}  // namespace vcl::definition
