// SPDX-License-Identifier: GPL-3.0-or-later
// The title card and main window: opens the two documents and starts the lesson.
#pragma once

#include "frame/Registry.h"

class TForm1 : public vcl::TForm {
public:
    vcl::TLabel* Label1 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;

    explicit TForm1(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    // PageDown and Right start the lesson as "ОК" does, F11 or F5 in full screen; the other
    // arrows keep the focus on "ОК", so a clicker's next Return cannot open a document.
    void FormKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
};

