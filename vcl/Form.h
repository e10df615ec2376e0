// SPDX-License-Identifier: GPL-3.0-or-later
// The form: a top-level window, its sizes, its show/resize contract, its keys and focus, and the
// binding of its definition's members and handlers.
#pragma once

#include "Controls.h"
#include "FormStyles.h"

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace vcl {

using TEventHandler = std::variant<TNotifyEvent, TMouseMoveEvent, TMouseEvent, TCloseEvent>;

// A named member of a form, bound to the control of that name once the definition is read.
struct MemberBinding {
    String name;
    std::function<bool(TComponent*)> assign;  // false: the component is of another class
    const char* className;
};

template <class T>
MemberBinding BindMember(const char* name, T*& member)
{
    return {name, [&member](TComponent* c) { member = dynamic_cast<T*>(c); return member != nullptr; },
            T::VclClassName};
}

struct HandlerBinding {
    String name;
    TEventHandler handler;
};

template <class Self, class F, class... A>
HandlerBinding BindHandler(const char* name, Self* self, void (F::*method)(A...))
{
    using Fn = std::function<void(A...)>;
    F* target = self;
    Fn fn = [target, method](A... args) { (target->*method)(args...); };
    return {name, TEventHandler(std::move(fn))};
}

#define VCL_MEMBER(m) ::vcl::BindMember(#m, m)
#define VCL_HANDLER(Class, h) ::vcl::BindHandler(#h, this, &Class::h)

class TForm : public TWinControl {
public:
    // className is the class the definition must name (TForm1 …).
    TForm(TComponent* owner, const char* className);
    ~TForm() override;

    const String& ClassName() const { return className_; }

    // Outer size, frame included: as the platform reports it once shown, the designed size before.
    int Width() const override;
    int Height() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;

    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState s) { windowState_ = s; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle s);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    bool Scaled() const { return scaled_; }
    void SetScaled(bool s) { scaled_ = s; }
    // Qt's logical pixels per pixel of this form: 1 for a scaled form; for one that is not, 1 over
    // the screen's device pixel ratio, so that its sizes, positions and pictures are device pixels.
    double LogicalPerPixel() const override { return scaled_ ? 1.0 : 1.0 / DevicePixelRatio(); }
    void SetDesignedClientSize(int w, int h);

    void SetVisible(bool v) override;
    void SetCaption(const String& c) override;
    // Makes a hidden form visible (its OnShow runs once on that change) and brings it to the front,
    // in the order of the event contract: the final size, OnShow while the children still have
    // their previous layout, the children aligned for the new client size and OnResize, then the
    // window displayed and activated. A visible form is only raised and activated.
    void Show();
    void Hide();
    // Runs OnClose; the main form's close ends the application whatever the action.
    void Close();
    bool Active() const;
    // Whether the window is on the screen (shown and not hidden since).
    bool Showing() const;
    // Opaque window handle, for the shell.
    void* Handle() const;
    // The window this one belongs to (null: none): the platform keeps it in front of that one and
    // may place it over it, as a desktop centres a dialog on its window.
    TForm* PopupParent() const { return popupParent_; }
    void SetPopupParent(TForm* parent);

    TNotifyEvent OnShow;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;

    // With KeyPreview on, OnKeyDown sees every key pressed in the window before the focused
    // control does; a handler that sets the key to 0 keeps it from the control.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool k) { keyPreview_ = k; }
    TKeyEvent OnKeyDown;
    // The control of this form that holds the keyboard focus (null: none does).
    TWinControl* ActiveControl() const;
    // The same for any control, one worked with the mouse alone (a picture's parts) included.
    TControl* FocusedControl() const;
    // Fills the whole screen without a frame (the application's full screen, see TApplication).
    bool FullScreen() const { return fullScreen_; }
    // Covers the window with one colour, its frame aside (in full screen: the whole screen), until
    // the next key or click, which does nothing else: a presenter's pause.
    void Blank(TColor colour);
    bool Blanked() const;

    // Reads the window's definition (for example "quiz/MoralsQuiz") and binds members and handlers.
    void LoadDefinition(const char* definition, std::vector<MemberBinding> members,
                        std::vector<HandlerBinding> handlers);
    const TEventHandler* FindHandler(const String& name) const;
    // Throws the loader's message for a definition that does not fit what the window's code
    // expects of it, naming the window, its definition, the control and the property.
    [[noreturn]] void DefinitionFault(const String& control, const String& property, const String& what) const;
    // A text of the window's definition ("strings" section).
    const String& ResStr(const char* key) const;


    // True once a restored window has been given its designed outer size and place (the window
    // manager answers in its own time; until then the framework may still resize it).
    bool FrameSettled() const { return frameSettled_; }

    // Called by the window: the platform changed the client or frame size.
    void WindowResized();
    // Called by the window: maximized, restored or minimized.
    void WindowStateChanged();
    // Called by the window: the user asked to close it.
    void CloseRequested() override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Window; }
    bool DescribedByWindowTexts() const override { return true; }
    // Called by the window: a key was pressed in it; true when the form kept it from the control.
    bool KeyPressed(WORD key, TShiftState shift);

protected:
    TForm* ThisForm() const override { return const_cast<TForm*>(this); }
    void BoundsChanged(bool sizeChanged) override;
    void ColorChanged() override;
    bool PaintsBackground() const override { return true; }

private:
    friend class TApplication;
    // The sizes a hidden form is shown at, taken before its handlers run.
    struct ShownSizes {
        geometry::Size outer;       // the final outer size
        geometry::Size margins;     // the frame the window has now
        geometry::Size alignedFor;  // the frame it will have at the final size
        geometry::Size restored;    // the restored outer size before the handlers
    };
    double DevicePixelRatio() const;
    void ApplyFrameToWindow();
    // Asks the window manager, ahead, for the frame this form's window will get.
    void AskFrame() const;
    geometry::Size FrameMargins() const;
    // The restored outer rectangle in Qt's logical pixels.
    geometry::Rect RestoredRect() const;
    int ToWindow(int v) const;
    int FromWindow(int v) const;
    // The steps of Show for a hidden form.
    ShownSizes TakeFinalSize(bool full);
    geometry::Size FinalOuterSize(bool full) const;
    void GiveFirstRestoredSize(geometry::Size margins);
    void AlignForShownSize(const ShownSizes& shown);
    void KeepHandlersSize(const ShownSizes& shown);
    void Display();
    void FirstDisplayed();
    void FocusFirstControl();
    // Raises the window and makes it the one to be active; activates it once it is on screen.
    void BringToFront();
    void ApplyMinimumSize(geometry::Size margins);
    // A window shown maximized may first be configured at the size it was created with: that
    // size is passed over until the maximized one arrives (or the window manager has had its time).
    void AwaitMaximize();
    // Once the window manager's frame is known, gives a restored window its designed outer size.
    void SettleFrame();
    void ScheduleSettle();
    // Whether this form is one that the application's full screen takes (a sizeable window).
    bool TakesFullScreen() const;
    void EnterFullScreen();
    void LeaveFullScreen();

    String className_;
    String definition_;
    TForm* popupParent_ = nullptr;
    TWindowState windowState_ = wsNormal;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    bool scaled_ = true;
    bool shownOnce_ = false;
    bool awaitingMaximize_ = false;
    // The outer size a maximized or full-screen form takes while it is being shown, before its
    // window is displayed (its restored size stays in bounds_).
    std::optional<geometry::Size> showingAt_;
    geometry::Size firstClient_;  // the window's size as first created, in its own pixels
    bool frameSettled_ = false;
    bool settling_ = false;
    bool keyPreview_ = false;
    bool fullScreen_ = false;
    int stateBeforeFullScreen_ = 0;
    geometry::Size designedClient_;
    geometry::Size alignedClient_{-1, -1};
    std::map<String, TEventHandler> handlers_;
    std::map<String, String> strings_;
};


}  // namespace vcl
