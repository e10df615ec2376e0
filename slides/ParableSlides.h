// SPDX-License-Identifier: GPL-3.0-or-later
// The four parable windows: a picture beside or above the parable and its questions. Their own
// logic is layout: the picture keeps its height offset, the text column its share of the width.
#pragma once

#include "frame/LessonWindow.h"

// King David and the prophet Nathan: the picture at the left, the title and questions at the right.
class TForm3 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TImage* Image1 = nullptr;

    explicit TForm3(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);

private:
    void ApplyTextPanelWidth();
};

// The net: the picture at the left below an empty strip, the parable and questions at the right.
class TForm4 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TStaticText* StaticText4 = nullptr;

    explicit TForm4(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);

private:
    void ApplyTextPanelWidth();
};

// The mote and the beam: title strip, picture and parable in the left column, questions at the right.
class TForm5 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TStaticText* StaticText4 = nullptr;

    explicit TForm5(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
};

// The talents: the picture in its own column at the left, the title and questions filling the rest.
class TForm6 : public TLessonWindow {
public:
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;

    explicit TForm6(vcl::TComponent* Owner);

    void FormShow(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);

private:
    void ApplyPicturePanelWidth();
};

