#include "Buttons.h"

#include "qt/Bridge.h"

#include <QIcon>
#include <QToolButton>

namespace vcl {

struct TSpeedButton::Impl {
    QImage glyph;
};

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, new QToolButton), p_(std::make_unique<Impl>())
{
    auto* b = static_cast<QToolButton*>(Widget());
    // Worked with the mouse only: it never takes the keyboard focus.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QObject::connect(b, &QToolButton::clicked, b, [this] { Click(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::LoadGlyph(const std::string& bytes, const String& what)
{
    QImage img;
    if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        throw Exception(what + ": the glyph does not decode");
    p_->glyph = img.convertToFormat(QImage::Format_RGB32);
    ApplyGlyph();
}

void TSpeedButton::SetNumGlyphs(int n)
{
    numGlyphs_ = std::clamp(n, 1, 4);
    ApplyGlyph();
}

void TSpeedButton::SetFlat(bool f)
{
    flat_ = f;
    static_cast<QToolButton*>(Widget())->setAutoRaise(f);
}

void TSpeedButton::SetEnabled(bool e) { TControl::SetEnabled(e); }

void TSpeedButton::ApplyGlyph()
{
    const QImage& g = p_->glyph;
    if (g.isNull())
        return;
    // The bottom-left pixel's colour is the glyph's background.
    const QImage keyed = qt::withTransparentColor(g, g.pixel(0, g.height() - 1));
    const int cell = g.width() / numGlyphs_;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(keyed.copy(0, 0, cell, g.height())), QIcon::Normal);
    if (numGlyphs_ >= 2)
        icon.addPixmap(QPixmap::fromImage(keyed.copy(cell, 0, cell, g.height())), QIcon::Disabled);
    auto* b = static_cast<QToolButton*>(Widget());
    b->setIcon(icon);
    b->setIconSize(QSize(cell, g.height()));
}

}  // namespace vcl

// ---- definitions ---------------------------------------------------------------------------

#include "qt/Definition.h"

namespace vcl::definition {

void describeButtons(ClassTable& table)
{
    describe<TSpeedButton>(table, {
        custom("Glyph", [](TComponent* c, const QJsonValue& v, Context& cx) {
            as<TSpeedButton>(c)->LoadGlyph(readResource(v, cx), c->Name() + ".Glyph");
        }),
        prop("NumGlyphs", &TSpeedButton::SetNumGlyphs, intIn(1, 4)),
        prop("Flat", &TSpeedButton::SetFlat, toBool),
    });
}

}  // namespace vcl::definition
