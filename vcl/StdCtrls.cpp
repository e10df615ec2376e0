#include "StdCtrls.h"

#include "qt/Bridge.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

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

void TLabel::ColorChanged()
{
    // A label shows its parent's background unless it paints its own colour.
    auto* l = static_cast<QLabel*>(Widget());
    l->setAutoFillBackground(false);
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
    if (!autoSize_)
        return;
    const QFontMetrics fm(qt::toQFont(font_));
    const QString text = qt::qs(caption_);
    // One line: the width of the text and the font's line height.
    SetBounds(Left(), Top(), fm.horizontalAdvance(text), fm.height());
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustSize();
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

}  // namespace vcl

// ---- definitions ---------------------------------------------------------------------------

#include "qt/Definition.h"

namespace vcl::definition {

void registerStdControls(ClassTable&)
{
}

}  // namespace vcl::definition
