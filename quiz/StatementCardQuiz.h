// The self-check quizzes: statement cards that the pupil ticks, judged against a key.
#pragma once

#include "shell/LessonWindow.h"

class TForm9 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel11 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;

    explicit TForm9(TComponent* Owner);

    void SpeedButton2Click(TObject* Sender);
};

class TForm10 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel5 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm10(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

extern TForm9* Form9;
extern TForm10* Form10;
