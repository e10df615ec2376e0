// SPDX-License-Identifier: GPL-3.0-or-later
// Controls: the state every control keeps and copies onto its widget, alignment of the children
// and the keyboard focus chain. What assistive technology reads of them is Accessibility.cpp's.
#include "Controls.h"

#include "qt/Bridge.h"

#include <QFontMetrics>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vcl {

namespace qt {
namespace {
AccessibleRegistration accessibleRegistration = nullptr;
}  // namespace
void setAccessibleRegistration(AccessibleRegistration registration) { accessibleRegistration = registration; }
}  // namespace qt

// ---- TComponent ---------------------------------------------------------------------------

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents()
{
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;  // removes itself from components_
    }
}

TComponent* TComponent::FindComponent(const String& name) const
{
    for (TComponent* c : components_)
        if (c->Name() == name)
            return c;
    return nullptr;
}

// ---- TControl -----------------------------------------------------------------------------

struct TControl::Impl {
    QPointer<QWidget> widget;
};

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), d_(std::make_unique<Impl>())
{
    d_->widget = widget;
    if (widget)
        qt::bindControl(widget, this);
}

TControl::~TControl()
{
    // Children first, while the widgets they own still exist.
    DestroyComponents();
    if (parent_)
        parent_->RemoveControl(this);
    if (auto* w = d_->widget.data()) {
        qt::bindControl(w, nullptr);
        delete w;
    }
}

QWidget* TControl::Widget() const { return d_->widget.data(); }

TForm* TControl::ParentForm() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (TForm* f = c->ThisForm())
            return f;
    return nullptr;
}

double TControl::LogicalPerPixel() const { return parent_ ? parent_->LogicalPerPixel() : 1.0; }

void TControl::SetParent(TWinControl* parent)
{
    if (parent_ == parent)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        if (QWidget* w = Widget())
            w->setParent(parent_->Widget());
        if (loaded_ && visible_ && Widget())
            Widget()->show();
        BoundsChanged(false);
    }
}

void TControl::SetLeft(int v) { SetBounds(v, bounds_.top, bounds_.width, bounds_.height); }
void TControl::SetTop(int v) { SetBounds(bounds_.left, v, bounds_.width, bounds_.height); }
void TControl::SetWidth(int v) { SetBounds(bounds_.left, bounds_.top, v, bounds_.height); }
void TControl::SetHeight(int v) { SetBounds(bounds_.left, bounds_.top, bounds_.width, v); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = geometry::atLeast(width, constraints_.MinWidth);
    height = geometry::atLeast(height, constraints_.MinHeight);
    // Code may ask for any int; what no screen can show is held at the edge of what one can,
    // so the sums below and in the alignment stay inside int.
    const geometry::Rect r = geometry::withinExtent({left, top, width, height});
    if (r == bounds_)
        return;
    const bool sizeChanged = r.width != bounds_.width || r.height != bounds_.height;
    bounds_ = r;
    RecordAnchors();
    BoundsChanged(sizeChanged);
    if (align_ != alNone && loaded_)
        RequestParentAlign();
}

void TControl::PlaceAligned(const geometry::Rect& aligned)
{
    const geometry::Rect r = geometry::withinExtent(aligned);
    if (r == bounds_)
        return;
    const bool sizeChanged = r.width != bounds_.width || r.height != bounds_.height;
    bounds_ = r;
    BoundsChanged(sizeChanged);
}

void TControl::RecordAnchors()
{
    designed_ = bounds_;
    if (parent_)
        designedParent_ = {parent_->ClientWidth(), parent_->ClientHeight()};
}

void TControl::RequestParentAlign()
{
    if (parent_)
        parent_->Realign();
}

void TControl::SetAlign(TAlign a)
{
    if (align_ == a)
        return;
    align_ = a;
    if (loaded_)
        RequestParentAlign();
}

void TControl::SetAnchors(TAnchors a)
{
    anchors_ = a;
    RecordAnchors();
}

void TControl::SetConstraints(TSizeConstraints c)
{
    constraints_ = c;
    SetBounds(bounds_.left, bounds_.top, bounds_.width, bounds_.height);
}

void TControl::SetVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    if (QWidget* w = Widget())
        w->setVisible(v);
    if (align_ != alNone && align_ != alClient && loaded_)
        RequestParentAlign();
}

void TControl::SetEnabled(bool v)
{
    enabled_ = v;
    if (QWidget* w = Widget())
        w->setEnabled(v);
}

void TControl::SetFont(const TFont& f)
{
    font_ = f;
    parentFont_ = false;
    FontChanged();
}

void TControl::FontChanged()
{
    if (QWidget* w = Widget()) {
        // The parent's font reaches the widget through Qt's own inheritance.
        if (parent_ && font_ == parent_->Font() && !w->testAttribute(Qt::WA_SetFont) &&
            !w->testAttribute(Qt::WA_SetPalette))
            return;
        w->setFont(qt::toQFont(font_));
        QPalette p = w->palette();
        const QColor c = qt::toQColor(font_.Color);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
        w->setPalette(p);
    }
}

void TControl::SetColor(TColor c)
{
    color_ = c;
    ColorChanged();
}

void TControl::ColorChanged()
{
    if (QWidget* w = Widget(); w && PaintsBackground()) {
        if (parent_ && color_ == parent_->Color() && !w->testAttribute(Qt::WA_SetPalette))
            return;  // inherited
        QPalette p = w->palette();
        p.setColor(QPalette::Window, qt::toQColor(color_));
        w->setPalette(p);
        w->update();
    }
}

void TControl::SetTabStop(bool t)
{
    tabStop_ = t;
    // Tab skips a widget without the tab part of its focus policy; a click still focuses it.
    QWidget* w = Widget();
    if (!w)
        return;
    if (w->focusPolicy() == Qt::NoFocus || w->focusPolicy() == Qt::TabFocus)
        w->setFocusPolicy(t ? Qt::TabFocus : Qt::NoFocus);
    else
        w->setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::SetCursor(TCursor c)
{
    if (cursor_ == c)
        return;
    cursor_ = c;
    QWidget* w = Widget();
    if (!w)
        return;
    switch (c) {
    case crDefault: w->unsetCursor(); break;
    case crArrow: w->setCursor(Qt::ArrowCursor); break;
    case crHandPoint: w->setCursor(Qt::PointingHandCursor); break;
    case crIBeam: w->setCursor(Qt::IBeamCursor); break;
    case crCross: w->setCursor(Qt::CrossCursor); break;
    }
}

void TControl::SetAccessibleName(const String& n)
{
    accessibleName_ = n;
    if (QWidget* w = Widget())
        w->setAccessibleName(qt::qs(n));
}

void TControl::SetAccessibleDescription(const String& d)
{
    accessibleDescription_ = d;
    if (QWidget* w = Widget())
        w->setAccessibleDescription(qt::qs(d));
}

void TControl::SetCaption(const String& c)
{
    if (caption_ == c)
        return;
    caption_ = c;
    CaptionChanged();
}

void TControl::BoundsChanged(bool)
{
    QWidget* w = Widget();
    if (!w || !parent_)
        return;
    const int off = geometry::clientOffset(parent_->Frame());
    const double f = LogicalPerPixel();
    w->setGeometry(qt::toLogical(bounds_.left + off, f), qt::toLogical(bounds_.top + off, f),
                   std::clamp(qt::toLogical(bounds_.width, f), 0, geometry::kMaxShownSide),
                   std::clamp(qt::toLogical(bounds_.height, f), 0, geometry::kMaxShownSide));
    ClipToParent();
}

void TControl::ClipToParent()
{
    // Qt clips a child only to its parent's whole widget; a bordered parent's edge is not client
    // area, so what reaches onto it is cut off here.
    QWidget* w = Widget();
    if (!w || !parent_)
        return;
    const int off = geometry::clientOffset(parent_->Frame());
    const double f = LogicalPerPixel();
    const QRect client(qt::toLogical(off, f), qt::toLogical(off, f), qt::toLogical(parent_->ClientWidth(), f),
                       qt::toLogical(parent_->ClientHeight(), f));
    const QRect g = w->geometry();
    if (off == 0 || client.contains(g)) {
        if (!w->mask().isEmpty())
            w->clearMask();
        return;
    }
    const QRect shown = client.intersected(g).translated(-g.topLeft());
    // An empty mask would mean no mask at all: a region beside the widget hides all of it.
    w->setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown));
}

void TControl::SizeToOneLine()
{
    // Whole pixels up: a box a fraction narrower than its text would wrap it onto a second line.
    const QFontMetricsF fm(qt::toQFont(font_));
    SetBounds(Left(), Top(), int(std::ceil(fm.horizontalAdvance(qt::qs(caption_)))), int(std::ceil(fm.height())));
}

geometry::Item TControl::LayoutItem(int creationIndex) const
{
    geometry::Item it;
    it.align = static_cast<geometry::Align>(align_);
    it.anchors = {anchors_.akLeft, anchors_.akTop, anchors_.akRight, anchors_.akBottom};
    it.designed = designed_;
    it.designedParent = designedParent_;
    it.current = bounds_;
    it.minWidth = std::max(constraints_.MinWidth, LeastWidth());
    it.minHeight = constraints_.MinHeight;
    it.visible = visible_;
    it.creationIndex = creationIndex;
    return it;
}

void TControl::Loaded()
{
    if (parentFont_ && parent_)
        font_ = parent_->Font();
    FontChanged();
    ColorChanged();
    if (QWidget* w = Widget()) {
        w->setVisible(visible_ && (parent_ != nullptr));
        w->setEnabled(enabled_);
    }
    if (!loaded_ && qt::accessibleRegistration)
        qt::accessibleRegistration(this);
    loaded_ = true;
}

void TControl::Click()
{
    if (OnClick)
        qt::dispatch([this] { OnClick(this); });
}

// ---- TWinControl --------------------------------------------------------------------------

void TWinControl::InsertControl(TControl* c)
{
    if (std::find(controls_.begin(), controls_.end(), c) == controls_.end())
        controls_.push_back(c);
}

void TWinControl::RemoveControl(TControl* c)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

int TWinControl::ClientWidth() const { return geometry::clientSize({Width(), Height()}, Frame()).width; }
int TWinControl::ClientHeight() const { return geometry::clientSize({Width(), Height()}, Frame()).height; }

void TWinControl::Realign()
{
    if (controls_.empty())
        return;
    std::vector<geometry::Item> items;
    items.reserve(controls_.size());
    for (size_t i = 0; i < controls_.size(); ++i)
        items.push_back(controls_[i]->LayoutItem(static_cast<int>(i)));
    const auto rects = geometry::alignChildren({ClientWidth(), ClientHeight()}, Frame(), items);
    for (size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->PlaceAligned(rects[i]);
}

void TWinControl::BoundsChanged(bool sizeChanged)
{
    TControl::BoundsChanged(sizeChanged);
    if (sizeChanged) {
        Realign();
        // Children that kept their bounds may now reach onto the edge, or no longer.
        for (TControl* c : controls_)
            c->ClipToParent();
    }
}

bool TWinControl::CanFocus() const
{
    const QWidget* w = Widget();
    return w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

void TWinControl::SetFocus()
{
    if (QWidget* w = Widget())
        w->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    const QWidget* w = Widget();
    return w && w->hasFocus();
}

namespace {

// Depth first, each level in tab order: the focus chain the keyboard walks.
void collectFocusChain(const TWinControl* parent, std::vector<TControl*>& chain)
{
    std::vector<TControl*> kids;
    for (int i = 0; i < parent->ControlCount(); ++i)
        kids.push_back(parent->Controls(i));
    std::stable_sort(kids.begin(), kids.end(), [](TControl* a, TControl* b) {
        const int ta = a->TabOrder() < 0 ? 1 << 30 : a->TabOrder();
        const int tb = b->TabOrder() < 0 ? 1 << 30 : b->TabOrder();
        return ta < tb;
    });
    for (TControl* c : kids) {
        QWidget* w = c->Widget();
        if (w && w->focusPolicy() != Qt::NoFocus)
            chain.push_back(c);
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            collectFocusChain(wc, chain);
    }
}

}  // namespace

std::vector<TControl*> TWinControl::FocusChain() const
{
    std::vector<TControl*> chain;
    collectFocusChain(this, chain);
    return chain;
}

void TWinControl::ApplyTabOrder()
{
    const auto chain = FocusChain();
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
}

}  // namespace vcl
