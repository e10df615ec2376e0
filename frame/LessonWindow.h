// SPDX-License-Identifier: GPL-3.0-or-later
// The frame all lesson windows share: closing any of them ends the lesson; the keys that present
// it to a class (a clicker's PageDown and PageUp, the arrows, Return, F11 or F5 for full screen).
#pragma once

#include "frame/Registry.h"

class TLessonWindow : public vcl::TForm {
public:
    using vcl::TForm::TForm;
    // Closes the title window, the main window, which ends the program; the action stays "hide".
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    // PageDown, and Right or Return where no memo to type into has the focus: the next button's
    // click. PageUp, and Left where none has it: the previous lesson window to the front.
    // Home: the first lesson window to the front. B or ".": the screen black, W or ",": white,
    // until any key (not while typing into a memo).
    // F11 or F5: full screen on or off; Escape: off.
    void FormKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // The window's next button (null on the reward window, which has none).
    vcl::TSpeedButton* NextButton() const { return nextButton_; }
    // The lesson window before this one in the chain (null on the first one).
    vcl::TForm* PreviousWindow() const;

    void Loaded() override;

private:
    vcl::TSpeedButton* nextButton_ = nullptr;
    // Set while a key's step runs: a key repeated while its message box is open is not a second step.
    bool stepping_ = false;
};
