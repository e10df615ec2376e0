// The writing task: a picture whose face smiles or frowns with the mouse.
#pragma once

#include "frame/LessonWindow.h"

class TForm7 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel6 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm7(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

