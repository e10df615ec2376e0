// SPDX-License-Identifier: GPL-3.0-or-later
// Windows and the application object.
#pragma once

#include "Controls.h"

#include <functional>
#include <map>
#include <variant>

namespace vcl {

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
constexpr TWindowState wsNormal = TWindowState::wsNormal, wsMinimized = TWindowState::wsMinimized,
                       wsMaximized = TWindowState::wsMaximized;
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter };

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
    double LogicalPerPixel() const;
    void SetDesignedClientSize(int w, int h);

    void SetVisible(bool v) override;
    void SetCaption(const String& c) override;
    // Makes a hidden form visible (its OnShow runs once on that change) and brings it to the front.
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
    void BoundsChanged(bool sizeChanged) override;
    void ColorChanged() override;
    bool PaintsBackground() const override { return true; }

private:
    friend class TApplication;
    void ApplyFrameToWindow();
    // Asks the window manager, ahead, for the frame this form's window will get.
    void AskFrame() const;
    geometry::Size FrameMargins() const;
    // The restored outer rectangle in Qt's logical pixels.
    geometry::Rect RestoredRect() const;
    int ToWindow(int v) const;
    int FromWindow(int v) const;
    void Display();
    // Raises the window and makes it the one to be active; activates it once it is on screen.
    void BringToFront();
    void ApplyMinimumSize(geometry::Size margins);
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

class TApplication : public TComponent {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize() {}
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = nullptr;
        T* form = new T(this);
        reference = form;
        FormCreated(form);
    }
    // Shows the main form, then processes events until Terminate.
    void Run();
    // Work the first screen need not wait for (the windows a pupil reaches later): the steps run
    // in order, one per pass of the event loop, from a moment after the windows Run showed are
    // first on the screen; whatever is left runs at once before any key, click or close reaches
    // a window, so no handler finds its work undone. A step that throws is shown and ends the
    // application.
    void RunAfterFirstScreen(std::vector<std::function<void()>> steps);
    // Runs every step still waiting, now.
    void FinishAfterFirstScreen();
    bool FirstScreenWorkPending() const;
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Ends the run as a failure (a window that could not be built): the program exits non-zero.
    void TerminateFailed();
    bool Failed() const { return failed_; }
    TForm* MainForm() const { return mainForm_; }
    // The executable's file name without its folder: captions the exception dialog.
    String Title() const;
    void ShowException(const std::exception& e);
    // Runs one handler in the one guarded place: an exception is shown, never passed on.
    void Dispatch(const std::function<void()>& handler);

    // Presenting: while on, the front form and every form shown or brought to the front after it
    // fill the whole screen without a frame (one at a time: the one left behind goes back to its
    // window state beneath); the forms' OnResize runs as for any other size.
    // Turned off, every form in full screen goes back to its window state.
    bool FullScreen() const { return fullScreen_; }
    // In full screen the pointer hides after three still seconds and comes back as it moves.
    void SetFullScreen(bool on);
    // Only this form stays in full screen: every other one goes back to its window state.
    void FullScreenOnlyFor(TForm* front);

    // The factor every scaled form is drawn at, in place of the desktop's: set before the
    // application object is made (0: the desktop's own).
    static void SetScaleFactor(double factor);
    // The primary screen's work area in its own pixels (no desktop scaling), asked of the platform
    // before the application object is made; 0 x 0 when there is no screen to ask.
    static geometry::Size ProbeWorkArea(int argc, char** argv);
    // The minimum outer sizes that window definitions under the definition root set, one for each
    // window that has one.
    static std::vector<geometry::Size> DefinedMinimumSizes();
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Where definitions are read from: the compiled-in set unless tests point elsewhere.
    static void SetDefinitionRoot(const String& root);
    static String DefinitionRoot();

private:
    void FormCreated(TForm* form);
    struct Impl;
    std::unique_ptr<Impl> d_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool failed_ = false;
    bool fullScreen_ = false;
    std::vector<TForm*> forms_;
};

extern TApplication* Application;

}  // namespace vcl
