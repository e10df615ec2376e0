// Colours, fonts and panel drawing: how the framework's designed look maps onto this platform.
#include "ExtCtrls.h"
#include "qt/Bridge.h"

#include <QPainter>

namespace vcl {

TColor ColorToRGB(TColor c)
{
    if ((c & clSystemColor) != clSystemColor)
        return c;
    switch (c & 0xFF) {
    case 5: return clWhite;              // window
    case 8: return clBlack;              // window text
    case 15: return RGB(240, 240, 240);  // button face
    case 16: return RGB(160, 160, 160);  // button shadow
    case 18: return clBlack;             // button text
    case 20: return clWhite;             // button highlight
    default: return RGB(240, 240, 240);
    }
}

namespace qt {

QColor toQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QString mapFontFamily(const String& family)
{
    // The lesson was laid out in a bitmap sans serif that Linux lacks. Liberation Sans has the full
    // Cyrillic set and narrow, Arial-like widths, so every text of a fixed-size box still fits.
    if (family == "MS Sans Serif" || family == "Microsoft Sans Serif" || family == "Tahoma" || family == "Arial")
        return QStringLiteral("Liberation Sans");
    return qs(family);
}

QFont toQFont(const TFont& f)
{
    QFont q(mapFontFamily(f.Name));
    q.setPixelSize(std::max(1, f.PixelHeight()));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    q.setStyleHint(QFont::SansSerif);
    return q;
}

TShiftState shiftState(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

QImage withTransparentColor(const QImage& image, QRgb transparent)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return out;
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    auto edge = [&p](QRect& rc, const QColor& topLeft, const QColor& bottomRight) {
        // one pixel on each side, then step inside (rectangles: the raster engine's fast path)
        p.fillRect(QRect(rc.left(), rc.top(), rc.width(), 1), topLeft);
        p.fillRect(QRect(rc.left(), rc.top(), 1, rc.height()), topLeft);
        p.fillRect(QRect(rc.left(), rc.bottom(), rc.width(), 1), bottomRight);
        p.fillRect(QRect(rc.right(), rc.top(), 1, rc.height()), bottomRight);
        rc.adjust(1, 1, -1, -1);
    };
    const QColor shadow(160, 160, 160), dark(105, 105, 105), light(227, 227, 227), white(255, 255, 255);
    if (panel_->BorderStyle() == TBorderStyle::bsSingle) {
        edge(r, shadow, white);
        edge(r, dark, light);
    }
    auto bevel = [&](TBevelCut cut) {
        if (cut == TBevelCut::bvNone)
            return;
        for (int i = 0; i < panel_->BevelWidth(); ++i) {
            if (cut == TBevelCut::bvRaised)
                edge(r, white, shadow);
            else if (cut == TBevelCut::bvLowered)
                edge(r, shadow, white);
            else
                r.adjust(1, 1, -1, -1);
        }
    };
    bevel(panel_->BevelOuter());
    r.adjust(panel_->BorderWidth(), panel_->BorderWidth(), -panel_->BorderWidth(), -panel_->BorderWidth());
    bevel(panel_->BevelInner());
    if (!panel_->Caption().empty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, qs(panel_->Caption()));
    }
}

}  // namespace qt
}  // namespace vcl
