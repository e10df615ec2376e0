// The reading task on an Old Russian text.
#pragma once

#include "frame/LessonWindow.h"

class TForm8 : public TLessonWindow {
public:
    TPanel* Panel2 = nullptr;
    TPanel* Panel7 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm8(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

