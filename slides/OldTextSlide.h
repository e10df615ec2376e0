// SPDX-License-Identifier: GPL-3.0-or-later
// The reading task on an Old Russian text: all of it content, none of it logic.
#pragma once

#include "frame/LessonWindow.h"

class TForm8 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TMemo* Memo3 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TMemo* Memo2 = nullptr;

    explicit TForm8(vcl::TComponent* Owner);

    void SpeedButton1Click(vcl::TObject* Sender);
};

