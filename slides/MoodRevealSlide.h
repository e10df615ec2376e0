// SPDX-License-Identifier: GPL-3.0-or-later
// The writing task: a picture whose face smiles or frowns with the mouse.
#pragma once

#include "frame/LessonWindow.h"

class TForm7 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TImage* Image2 = nullptr;
    vcl::TImage* Image3 = nullptr;

    explicit TForm7(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void Image3MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void SpeedButton1Click(vcl::TObject* Sender);

private:
    void SizePictures();
};

