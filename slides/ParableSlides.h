// The four parable windows: a picture beside or above the parable and its questions.
#pragma once

#include "frame/LessonWindow.h"

class TForm3 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel5 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm3(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

class TForm4 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel5 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm4(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

class TForm5 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel7 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;

    explicit TForm5(TComponent* Owner);

    void SpeedButton1Click(TObject* Sender);
};

class TForm6 : public TLessonWindow {
public:
    TPanel* Panel1 = nullptr;
    TPanel* Panel4 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;

    explicit TForm6(TComponent* Owner);

    void SpeedButton2Click(TObject* Sender);
};

