// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: creates the forms and runs the event loop; the guard every handler runs
// through, the application's full screen and the work left for after the first screen are its.
#pragma once

#include "Form.h"

#include <functional>
#include <memory>
#include <vector>

namespace vcl {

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
    // Answers the forms' questions of their application and installs the guard (see FormOwner).
    void AnswerForms();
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
