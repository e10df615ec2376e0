// SPDX-License-Identifier: GPL-3.0-or-later
// Controls: a framework object that owns one Qt widget and keeps the VCL-shaped state
// (bounds, alignment, anchors, font, colour, visibility, events) that the lesson speaks.
#pragma once

#include "System.h"
#include "geometry/Geometry.h"

class QWidget;

namespace vcl {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
constexpr TAlign alNone = TAlign::alNone, alTop = TAlign::alTop, alBottom = TAlign::alBottom,
                 alLeft = TAlign::alLeft, alRight = TAlign::alRight, alClient = TAlign::alClient;

struct TAnchors {
    bool akLeft = true, akTop = true, akRight = false, akBottom = false;
};

struct TSizeConstraints {
    int MinWidth = 0, MinHeight = 0;
};

// The pointer's shape over a control.
enum class TCursor { crDefault, crArrow, crHandPoint, crIBeam, crCross };
constexpr TCursor crDefault = TCursor::crDefault, crArrow = TCursor::crArrow, crHandPoint = TCursor::crHandPoint,
                  crIBeam = TCursor::crIBeam, crCross = TCursor::crCross;

// A rectangle by its edges; Right and Bottom are the first column and row outside.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A part of a control that assistive technology reaches as an object of its own (a spot of a
// picture that answers the pointer): its name, its description and its bounds inside the control,
// computed from the control's current size.
struct TAccessiblePart {
    String Name;
    String Description;
    std::function<TRect(int width, int height)> Bounds;
    // A part with OnPress is a focus stop of its own, reached by Tab in the order of the parts
    // (never by a click): OnFocus runs as it takes the focus (true) and loses it (false); Return or
    // Space presses it.
    std::function<void(bool focused)> OnFocus;
    std::function<void()> OnPress;
};

// What assistive technology meets a control as, where the framework draws the control's widget
// itself. None: a control backed by a Qt control, which keeps Qt's own interface.
enum class TAccessibleRole { None, Window, Pane, StaticText, Graphic };

class TWinControl;
class TForm;

class TControl : public TComponent {
public:
    TControl(TComponent* owner, QWidget* widget);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    virtual int Width() const { return bounds_.width; }
    virtual int Height() const { return bounds_.height; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors a);
    TSizeConstraints& Constraints() { return constraints_; }
    void SetConstraints(TSizeConstraints c);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    // The font is a copy; change it with SetFont so that the widget follows.
    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& f);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v) { parentFont_ = v; }
    TColor Color() const { return color_; }
    virtual void SetColor(TColor c);
    const String& Caption() const { return caption_; }
    virtual void SetCaption(const String& c);
    // Its window is covered by one that fills the screen: what can be made again may go (the
    // window keeps what it drew).
    virtual void WindowCovered() {}

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int t) { tabOrder_ = t; }
    bool TabStop() const { return tabStop_; }
    // Without a tab stop the control is left out of the Tab chain; a click still focuses it. A
    // control worked with the mouse alone (a speed button) that is given one is reached by Tab and
    // still never focused by a click.
    void SetTabStop(bool t);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);

    // What a screen reader says of the control: its name (empty: the control's own text) and a
    // longer description.
    const String& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const String& n);
    const String& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const String& d);
    const std::vector<TAccessiblePart>& AccessibleParts() const { return accessibleParts_; }
    void SetAccessibleParts(std::vector<TAccessiblePart> parts);
    // The part that holds the keyboard focus (-1: none does).
    int FocusedPart() const { return focusedPart_; }
    // Called by the widget: the focus moved to part i (-1: off the parts).
    void SetFocusedPart(int i);
    // Each class says itself what it is to assistive technology (see TAccessibleRole).
    virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::None; }
    // A text the window shows that no keyboard focus reaches (a label, a static text): its
    // caption is read in the description of the window it stands on.
    virtual bool IsWindowText() const { return false; }
    // Without a description of its own, described by the window texts inside it (a form).
    virtual bool DescribedByWindowTexts() const { return false; }
    // Asked to close as by a close box (a window; anything else stays).
    virtual void CloseRequested() {}

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // The form the control lives on (the control itself for a form).
    TForm* ParentForm() const;
    // Qt's logical pixels per pixel of the form the control lives on (1 while it is on none).
    virtual double LogicalPerPixel() const;
    QWidget* Widget() const;

    // What the alignment knows of this control.
    geometry::Item LayoutItem(int creationIndex) const;
    // The least width the alignment and the anchors may give it (its own minimum besides Constraints).
    virtual int LeastWidth() const { return 0; }
    // Bounds set by the parent's alignment: no anchor is re-recorded.
    void PlaceAligned(const geometry::Rect& r);
    // Cuts off what lies outside the parent's client area (on a bordered parent's edge).
    void ClipToParent();

    void Loaded() override;

    // Dispatch helpers: run a handler through the one guarded place.
    void Click();

protected:
    // The control as a form (null: it is none).
    virtual TForm* ThisForm() const { return nullptr; }
    // Copies the bounds onto the widget and lays out own children if the size changed.
    virtual void BoundsChanged(bool sizeChanged);
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void CaptionChanged() {}
    // Default widget colour handling; controls without a background of their own skip it.
    virtual bool PaintsBackground() const { return false; }
    void RecordAnchors();
    void RequestParentAlign();
    // Sizes the control to its caption on one line: the text's width and the font's line height.
    void SizeToOneLine();
    // True once the definition that made the control has been read.
    bool IsLoaded() const { return loaded_; }

    geometry::Rect bounds_;
    geometry::Rect designed_;
    geometry::Size designedParent_;
    TFont font_;
    String caption_;
    TColor color_ = clBtnFace;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    TAnchors anchors_;
    TSizeConstraints constraints_;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    bool loaded_ = false;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    TCursor cursor_ = crDefault;
    String accessibleName_;
    String accessibleDescription_;
    std::vector<TAccessiblePart> accessibleParts_;
    int focusedPart_ = -1;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int i) const { return controls_.at(static_cast<size_t>(i)); }
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);

    // Lays out the children for the current client size.
    virtual void Realign();
    // The frame that narrows the client area and the alignment area.
    virtual geometry::Frame Frame() const { return {}; }
    int ClientWidth() const override;
    int ClientHeight() const override;

    bool CanFocus() const;
    // The focusable controls inside, depth first, each level in tab order.
    std::vector<TControl*> FocusChain() const;
    void SetFocus();
    bool Focused() const;

    // Orders the keyboard focus chain of the children by their tab order.
    void ApplyTabOrder();

protected:
    void BoundsChanged(bool sizeChanged) override;

    std::vector<TControl*> controls_;
};

}  // namespace vcl
