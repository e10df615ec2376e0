// SPDX-License-Identifier: GPL-3.0-or-later
// The reward: five talents falling over a picture of coins.
#pragma once

#include "frame/LessonWindow.h"

class TForm11 : public TLessonWindow {
public:
    vcl::TImage* Image1 = nullptr;
    vcl::TImage* i1 = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    vcl::TImage* i2 = nullptr;
    vcl::TImage* i3 = nullptr;
    vcl::TImage* i4 = nullptr;
    vcl::TImage* i5 = nullptr;
    vcl::TTimer* Timer2 = nullptr;
    vcl::TTimer* Timer3 = nullptr;
    vcl::TTimer* Timer4 = nullptr;
    vcl::TTimer* Timer5 = nullptr;

    explicit TForm11(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void Timer1Timer(vcl::TObject* Sender);
    void Timer2Timer(vcl::TObject* Sender);
    void Timer3Timer(vcl::TObject* Sender);
    void Timer4Timer(vcl::TObject* Sender);
    void Timer5Timer(vcl::TObject* Sender);

private:
    // Draws one talent bitmap file onto its image; a file that fails gives the one message box.
    void DrawTalent(const char* fileName, vcl::TImage* image);
    // One step of the chain for timer k (1..5).
    void Step(int k);
};
