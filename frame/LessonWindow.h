// The frame all lesson windows share: closing any of them ends the lesson.
#pragma once

#include "frame/Registry.h"

class TLessonWindow : public TForm {
public:
    using TForm::TForm;
    // Closes the title window, the main window, which ends the program; the action stays "hide".
    void FormClose(TObject* Sender, TCloseAction& Action);
};
