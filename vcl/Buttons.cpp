// SPDX-License-Identifier: GPL-3.0-or-later
// The speed button: Qt's tool button worked with the mouse alone, its glyph cut from a bitmap of
// cells and drawn by whole pixels at any density.
#include "Buttons.h"

#include "qt/Bridge.h"

#include <QBuffer>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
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
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Read as what it is: a reader left to guess would load every image plugin to ask each.
    QImageReader reader(&buffer, "bmp");
    const QImage img = reader.read();
    if (img.isNull())
        throw Exception(what.empty() ? String("the glyph does not decode") : what + ": the glyph does not decode");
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

namespace {

// A glyph cell drawn at any density by whole pixels: each of its pixels becomes a block of device
// pixels, never a blend of neighbours, so the arrow's edges stay sharp.
class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(QImage normal, QImage disabled) : normal_(std::move(normal)), disabled_(std::move(disabled)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QImage& cell = mode == QIcon::Disabled && !disabled_.isNull() ? disabled_ : normal_;
        if (cell.size() == size)
            return QPixmap::fromImage(cell);
        return QPixmap::fromImage(cell.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device()->devicePixelRatioF();
        QPixmap pm = pixmap(QSize(qRound(rect.width() * dpr), qRound(rect.height() * dpr)), mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), pm);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return normal_.size().scaled(size, Qt::KeepAspectRatio);
    }
    QIconEngine* clone() const override { return new GlyphEngine(normal_, disabled_); }

private:
    QImage normal_, disabled_;
};

}  // namespace

void TSpeedButton::ApplyGlyph()
{
    const QImage& g = p_->glyph;
    if (g.isNull())
        return;
    // The bottom-left pixel's colour is the glyph's background.
    const QImage keyed = qt::withTransparentColor(g, g.pixel(0, g.height() - 1));
    const int cell = g.width() / numGlyphs_;
    QImage disabled;
    if (numGlyphs_ >= 2)
        disabled = keyed.copy(cell, 0, cell, g.height());
    auto* b = static_cast<QToolButton*>(Widget());
    b->setIcon(QIcon(new GlyphEngine(keyed.copy(0, 0, cell, g.height()), disabled)));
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
            const QByteArray b = readResource(v, cx).bytes;
            // The loader names the window, its definition, the control and the property.
            as<TSpeedButton>(c)->LoadGlyph(std::string(b.constData(), static_cast<size_t>(b.size())), String());
        }),
        prop("NumGlyphs", &TSpeedButton::SetNumGlyphs, intIn(1, 4)),
        prop("Flat", &TSpeedButton::SetFlat, toBool),
    });
}

}  // namespace vcl::definition
