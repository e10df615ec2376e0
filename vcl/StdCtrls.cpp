// SPDX-License-Identifier: GPL-3.0-or-later
// Labels, static texts, push buttons and check boxes: Qt's label, button and check box behind
// the first, third and fourth, the static text drawn here, wrapped and cut as its class sets.
#include "StdCtrls.h"

#include "qt/Bridge.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QPainter>

#include <cmath>
#include <memory>

namespace vcl {

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel)
{
    auto* l = static_cast<QLabel*>(Widget());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(false);
    l->setAutoFillBackground(false);
}

void TLabel::SetAutoSize(bool a)
{
    autoSize_ = a;
    AdjustSize();
}

void TLabel::SetTransparent(bool t)
{
    transparent_ = t;
    ColorChanged();
}

void TLabel::SetColor(TColor c)
{
    ownColor_ = true;
    TControl::SetColor(c);
}

void TLabel::ColorChanged()
{
    auto* l = static_cast<QLabel*>(Widget());
    const bool opaque = ownColor_ && !transparent_;
    if (opaque) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, qt::toQColor(color_));
        l->setPalette(p);
    }
    l->setAutoFillBackground(opaque);
    l->update();
}

void TLabel::CaptionChanged()
{
    static_cast<QLabel*>(Widget())->setText(qt::qs(caption_));
    AdjustSize();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustSize();
}

void TLabel::AdjustSize()
{
    // While the definition is read, the caption and the font arrive one by one: size once, when loaded.
    if (!autoSize_ || !IsLoaded())
        return;

    SizeToOneLine();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustSize();
}

int TLabel::LeastWidth() const
{
    if (!autoSize_ || !IsLoaded())
        return 0;
    return int(std::ceil(QFontMetricsF(qt::toQFont(font_)).horizontalAdvance(qt::qs(caption_))));
}

// ---- TStaticText --------------------------------------------------------------------------

namespace {

struct LaidLine {
    QString text;
    qreal y;
};

// Word-wrapped lines of a text within a width, with their tops; blanks stay where they stand.
std::vector<LaidLine> wrapText(const QString& text, const QFont& font, int width, qreal& lineHeight)
{
    std::vector<LaidLine> out;
    const QFontMetricsF fm(font);
    lineHeight = fm.height();
    QTextOption opt(Qt::AlignLeft);
    opt.setWrapMode(QTextOption::WordWrap);
    qreal y = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(std::max(1, width));
            out.push_back({paragraph.mid(line.textStart(), line.textLength()), y});
            y += lineHeight;
        }
        layout.endLayout();
    }
    return out;
}

class StaticTextWidget : public QWidget {
public:
    explicit StaticTextWidget(TStaticText* text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setClipRect(rect());  // what does not fit is cut off at the bottom
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        qreal lh = 0;
        const QFontMetricsF fm(font());
        for (const LaidLine& l : wrapText(qt::qs(text_->Caption()), font(), width(), lh)) {
            if (l.y >= height())
                break;
            p.drawText(QPointF(0, l.y + fm.ascent()), l.text);
        }
    }

private:
    TStaticText* text_;
};

}  // namespace

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner, new StaticTextWidget(this))
{
    Widget()->setAutoFillBackground(false);
}

void TStaticText::SetAutoSize(bool a)
{
    autoSize_ = a;
    AdjustSize();
}

void TStaticText::CaptionChanged()
{
    AdjustSize();
    Widget()->update();
}

void TStaticText::FontChanged()
{
    TControl::FontChanged();
    AdjustSize();
    Widget()->update();
}

void TStaticText::Loaded()
{
    TWinControl::Loaded();
    AdjustSize();
}

void TStaticText::AdjustSize()
{
    if (!autoSize_ || !IsLoaded())
        return;
    SizeToOneLine();
}

std::vector<String> TStaticText::WrappedLines() const
{
    qreal lh = 0;
    std::vector<String> lines;
    for (const LaidLine& l : wrapText(qt::qs(caption_), qt::toQFont(font_), Width(), lh))
        lines.push_back(qt::us(l.text));
    return lines;
}

int TStaticText::WholeLinesShown() const
{
    qreal lh = 0;
    int n = 0;
    for (const LaidLine& l : wrapText(qt::qs(caption_), qt::toQFont(font_), Width(), lh))
        if (l.y + lh <= Height())
            ++n;
    return n;
}

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton)
{
    auto* b = static_cast<QPushButton*>(Widget());
    // A focused push button takes Enter as a click, as on the lesson's home platform.
    b->setAutoDefault(true);
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
    SetTabStop(true);
}

void TButton::CaptionChanged()
{
    static_cast<QPushButton*>(Widget())->setText(qt::qs(caption_));
}

// ---- TCheckBox ----------------------------------------------------------------------------

namespace {

// A check box answers a click anywhere inside its bounds, not only on the box and the caption.
class CheckBoxWidget : public QCheckBox {
protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, new CheckBoxWidget)
{
    auto* b = static_cast<QCheckBox*>(Widget());
    b->setTristate(false);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoFillBackground(false);
    // Every change of state is a click: the mouse, the space bar and code setting a new value.
    // A value read from the definition is the initial state, not a click.
    QObject::connect(b, &QCheckBox::toggled, b, [this] {
        if (loaded_)
            Click();
    });
    SetTabStop(true);
}

bool TCheckBox::Checked() const { return static_cast<const QCheckBox*>(Widget())->isChecked(); }

void TCheckBox::SetChecked(bool c) { static_cast<QCheckBox*>(Widget())->setChecked(c); }

void TCheckBox::CaptionChanged() { static_cast<QCheckBox*>(Widget())->setText(qt::qs(caption_)); }

void TCheckBox::Loaded()
{
    TWinControl::Loaded();
    loaded_ = true;
}

}  // namespace vcl

// ---- definitions ---------------------------------------------------------------------------

#include "qt/Definition.h"

namespace vcl::definition {

void describeStdCtrls(ClassTable& table)
{
    describe<TLabel>(table, {
        prop("AutoSize", &TLabel::SetAutoSize, toBool),
        prop("Transparent", &TLabel::SetTransparent, toBool),
    });
    describe<TStaticText>(table, {
        prop("AutoSize", &TStaticText::SetAutoSize, toBool),
    });
    describe<TButton>(table, {});
    describe<TCheckBox>(table, {
        prop("Checked", &TCheckBox::SetChecked, toBool),
    });
}

}  // namespace vcl::definition
