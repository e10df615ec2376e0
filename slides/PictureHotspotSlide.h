// The first lesson window: a picture with two symbols that light up and explain themselves.
#pragma once

#include "shell/LessonWindow.h"

class TForm2 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel3 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm2(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

extern TForm2* Form2;
