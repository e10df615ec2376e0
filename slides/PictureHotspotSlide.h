// SPDX-License-Identifier: GPL-3.0-or-later
// The first lesson window: a picture with two symbols that light up and explain themselves.
#pragma once

#include "frame/LessonWindow.h"

class TForm2 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TImage* Image2 = nullptr;
    vcl::TImage* Image4 = nullptr;
    vcl::TImage* Image3 = nullptr;

    explicit TForm2(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void Image3MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Image3Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
};

