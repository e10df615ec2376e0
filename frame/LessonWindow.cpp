// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/LessonWindow.h"

using namespace vcl;

void TLessonWindow::FormClose(TObject*, TCloseAction&)
{
    Application->MainForm()->Close();
}

void TLessonWindow::Loaded()
{
    TForm::Loaded();
    // The frame's one speed button is the next button, whatever the window calls it.
    for (int i = 0; i < ComponentCount() && !nextButton_; ++i)
        nextButton_ = dynamic_cast<TSpeedButton*>(Components(i));
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

TForm* TLessonWindow::PreviousWindow() const
{
    // The chain runs in creation order; the title window before the first lesson window is not
    // part of it.
    const std::vector<TForm*>& forms = Application->Forms();
    for (size_t i = 1; i < forms.size(); ++i)
        if (forms[i] == this)
            return dynamic_cast<TLessonWindow*>(forms[i - 1]);
    return nullptr;
}

void TLessonWindow::FormKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    if (Shift & (ssAlt | ssCtrl))
        return;
    // A memo the pupil types into keeps its caret keys and its line breaks; a read-only one has
    // nothing to type, so the clicker's arrows and Return move on there. PageDown and PageUp are
    // always the clicker's.
    const auto* memo = dynamic_cast<TMemo*>(ActiveControl());
    const bool inText = memo && !memo->ReadOnly();
    // A focused part of a picture (a symbol) is pressed by Return.
    const TControl* focused = FocusedControl();
    const bool onPart = focused && focused->FocusedPart() >= 0;
    enum class Step { none, next, back, first, black, white, fullScreen, leaveFullScreen } step = Step::none;
    switch (Key) {
    case VK_NEXT: step = Step::next; break;
    case VK_RIGHT:
    case VK_RETURN: step = inText || onPart ? Step::none : Step::next; break;
    case VK_PRIOR: step = Step::back; break;
    case VK_LEFT: step = inText ? Step::none : Step::back; break;
    case VK_HOME: step = inText ? Step::none : Step::first; break;
    // A presenter's pause: B or "." blacks the screen, W or "," whites it, until any key.
    case 'B':
    case VK_OEM_PERIOD: step = inText ? Step::none : Step::black; break;
    case 'W':
    case VK_OEM_COMMA: step = inText ? Step::none : Step::white; break;
    case VK_F11:
    case VK_F5: step = Step::fullScreen; break;
    case VK_ESCAPE: step = Application->FullScreen() ? Step::leaveFullScreen : Step::none; break;
    default: break;
    }
    if (step == Step::none)
        return;
    Key = 0;
    if (stepping_)
        return;
    stepping_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{stepping_};
    switch (step) {
    case Step::next:
        if (nextButton_)
            nextButton_->Click();
        break;
    case Step::back:
        // It is open beneath: brought to the front, its show handler does not run again.
        if (TForm* previous = PreviousWindow(); previous && previous->Showing())
            previous->Show();
        break;
    case Step::first:
        // Open beneath like any window passed: to the front, nothing reset.
        if (TForm* first = AsForm(Form2); first != this && first->Showing())
            first->Show();
        break;
    case Step::black: Blank(clBlack); break;
    case Step::white: Blank(clWhite); break;
    case Step::fullScreen: Application->SetFullScreen(!Application->FullScreen()); break;
    case Step::leaveFullScreen: Application->SetFullScreen(false); break;
    case Step::none: break;
    }
}
