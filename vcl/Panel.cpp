// SPDX-License-Identifier: GPL-3.0-or-later
// Panels and their painting: the sunken single border, the bevels and the caption.
#include "Panel.h"

#include "qt/Bridge.h"

#include <QPainter>

namespace vcl {

namespace qt {

// A panel: background, sunken single border, bevels, caption.
class PanelWidget : public QWidget {
public:
    // The background is the widget's own fill, so that Qt leaves out what opaque children cover.
    explicit PanelWidget(vcl::TPanel* panel) : panel_(panel) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    vcl::TPanel* panel_;
};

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
        // A bevel wider than the panel ends where the panel does.
        for (int i = 0; i < panel_->BevelWidth() && r.width() > 0 && r.height() > 0; ++i) {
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

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new qt::PanelWidget(this))
{
}

geometry::Frame TPanel::Frame() const
{
    geometry::Frame f;
    f.singleBorder = borderStyle_ == TBorderStyle::bsSingle;
    f.bevelOuterWidth = bevelOuter_ == TBevelCut::bvNone ? 0 : bevelWidth_;
    f.bevelInnerWidth = bevelInner_ == TBevelCut::bvNone ? 0 : bevelWidth_;
    f.borderWidth = borderWidth_;
    return f;
}

void TPanel::SetBorderStyle(TBorderStyle b)
{
    borderStyle_ = b;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelOuter(TBevelCut b)
{
    bevelOuter_ = b;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelInner(TBevelCut b)
{
    bevelInner_ = b;
    Realign();
    Widget()->update();
}

void TPanel::SetBevelWidth(int w)
{
    bevelWidth_ = std::max(1, w);
    Realign();
    Widget()->update();
}

void TPanel::SetBorderWidth(int w)
{
    borderWidth_ = std::max(0, w);
    Realign();
    Widget()->update();
}

void TPanel::CaptionChanged() { Widget()->update(); }

void TPanel::ColorChanged()
{
    TControl::ColorChanged();
}

}  // namespace vcl
