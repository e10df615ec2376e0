// SPDX-License-Identifier: GPL-3.0-or-later
#include "slides/ParableSlides.h"

#include "slides/ParableRules.h"

using namespace vcl;

namespace {

// The picture size each window last recorded; their difference is the window's height offset,
// fixed by the first show (the show handler sees the designed layout) and kept from then on.
int recordedHeight3 = 0, recordedWidth3 = 0;
int recordedHeight4 = 0, recordedWidth4 = 0;
int recordedHeight5 = 0, recordedWidth5 = 0;

void recordPicture(const TImage* picture, int& height, int& width)
{
    height = picture->Height();
    width = picture->Width();
}

// The picture's width follows its column through its top alignment; only its height is set here.
// Twice, reading the width afresh: setting the height leaves the width as it is, so the second
// pass sets the same height. A height of zero or less draws nothing and keeps the offset.
void applyPictureHeight(TImage* picture, int recordedHeight, int recordedWidth)
{
    picture->SetHeight(PictureHeight(picture->Width(), recordedWidth, recordedHeight));
    picture->SetHeight(PictureHeight(picture->Width(), recordedWidth, recordedHeight));
}

}  // namespace

// ---- King David and the prophet Nathan ----------------------------------------------------

TForm3::TForm3(TComponent* Owner) : TLessonWindow(Owner, "TForm3")
{
    LoadDefinition("slides/ParableDavidNathan",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel5), VCL_MEMBER(SpeedButton1), VCL_MEMBER(Panel2),
                    VCL_MEMBER(Panel3), VCL_MEMBER(Label1), VCL_MEMBER(Label2), VCL_MEMBER(Label3),
                    VCL_MEMBER(Label6), VCL_MEMBER(Label4), VCL_MEMBER(Label7), VCL_MEMBER(Label5),
                    VCL_MEMBER(Panel4), VCL_MEMBER(Image1)},
                   {VCL_HANDLER(TForm3, FormClose), VCL_HANDLER(TForm3, FormShow), VCL_HANDLER(TForm3, FormResize),
                    VCL_HANDLER(TForm3, SpeedButton1Click)});
}

void TForm3::ApplyTextPanelWidth()
{
    Panel3->SetWidth(DavidNathanTextWidth(Width()));
}

void TForm3::FormShow(TObject*)
{
    recordPicture(Image1, recordedHeight3, recordedWidth3);
}

void TForm3::FormResize(TObject*)
{
    applyPictureHeight(Image1, recordedHeight3, recordedWidth3);
    recordPicture(Image1, recordedHeight3, recordedWidth3);
    // The picture column changes with the text panel; the picture takes that up at the next resize.
    ApplyTextPanelWidth();
}

void TForm3::SpeedButton1Click(TObject*)
{
    AsForm(Form4)->Show();
    ApplyTextPanelWidth();
}

// ---- the net ------------------------------------------------------------------------------

TForm4::TForm4(TComponent* Owner) : TLessonWindow(Owner, "TForm4")
{
    LoadDefinition("slides/ParableNet",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel5), VCL_MEMBER(SpeedButton1), VCL_MEMBER(Panel3),
                    VCL_MEMBER(Panel4), VCL_MEMBER(Image1), VCL_MEMBER(Panel2), VCL_MEMBER(Label1),
                    VCL_MEMBER(StaticText1), VCL_MEMBER(StaticText2), VCL_MEMBER(StaticText3),
                    VCL_MEMBER(StaticText4)},
                   {VCL_HANDLER(TForm4, FormClose), VCL_HANDLER(TForm4, FormShow), VCL_HANDLER(TForm4, FormResize),
                    VCL_HANDLER(TForm4, SpeedButton1Click)});
}

void TForm4::ApplyTextPanelWidth()
{
    Panel2->SetWidth(NetTextWidth(Width()));
}

void TForm4::FormShow(TObject*)
{
    recordPicture(Image1, recordedHeight4, recordedWidth4);
}

void TForm4::FormResize(TObject*)
{
    applyPictureHeight(Image1, recordedHeight4, recordedWidth4);
    recordPicture(Image1, recordedHeight4, recordedWidth4);
    ApplyTextPanelWidth();
}

void TForm4::SpeedButton1Click(TObject*)
{
    AsForm(Form5)->Show();
    ApplyTextPanelWidth();
}

// ---- the mote and the beam ----------------------------------------------------------------

TForm5::TForm5(TComponent* Owner) : TLessonWindow(Owner, "TForm5")
{
    LoadDefinition("slides/ParableMoteBeam",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel7), VCL_MEMBER(SpeedButton1), VCL_MEMBER(Panel3),
                    VCL_MEMBER(Panel4), VCL_MEMBER(Label1), VCL_MEMBER(Panel5), VCL_MEMBER(StaticText1),
                    VCL_MEMBER(Panel6), VCL_MEMBER(Image1), VCL_MEMBER(Panel2), VCL_MEMBER(StaticText2),
                    VCL_MEMBER(StaticText3), VCL_MEMBER(StaticText4)},
                   {VCL_HANDLER(TForm5, FormClose), VCL_HANDLER(TForm5, FormShow), VCL_HANDLER(TForm5, FormResize),
                    VCL_HANDLER(TForm5, SpeedButton1Click)});
}

void TForm5::FormShow(TObject*)
{
    recordPicture(Image1, recordedHeight5, recordedWidth5);
}

void TForm5::FormResize(TObject*)
{
    // The text panel keeps its designed width here.
    applyPictureHeight(Image1, recordedHeight5, recordedWidth5);
    recordPicture(Image1, recordedHeight5, recordedWidth5);
}

void TForm5::SpeedButton1Click(TObject*)
{
    AsForm(Form6)->Show();
}

// ---- the talents --------------------------------------------------------------------------

TForm6::TForm6(TComponent* Owner) : TLessonWindow(Owner, "TForm6")
{
    LoadDefinition("slides/ParableTalents",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel4), VCL_MEMBER(SpeedButton2), VCL_MEMBER(Panel3),
                    VCL_MEMBER(Image1), VCL_MEMBER(Panel2), VCL_MEMBER(Label1), VCL_MEMBER(StaticText1),
                    VCL_MEMBER(StaticText2), VCL_MEMBER(StaticText3)},
                   {VCL_HANDLER(TForm6, FormClose), VCL_HANDLER(TForm6, FormShow), VCL_HANDLER(TForm6, FormResize),
                    VCL_HANDLER(TForm6, SpeedButton2Click)});
}

void TForm6::ApplyPicturePanelWidth()
{
    // Below 300 the panel's own minimum width takes over; the text panel fills the rest, at least 200.
    Panel3->SetWidth(TalentsPicturePanelWidth(Panel3->Height()));
}

void TForm6::FormShow(TObject*)
{
    ApplyPicturePanelWidth();
}

void TForm6::FormResize(TObject*)
{
    ApplyPicturePanelWidth();
}

void TForm6::SpeedButton2Click(TObject*)
{
    AsForm(Form7)->Show();
    // Each reads the text panel afresh; being stretched across, they follow it from these widths.
    StaticText1->SetWidth(TalentsQuestionWidth(Panel2->Width()));
    StaticText2->SetWidth(TalentsQuestionWidth(Panel2->Width()));
    StaticText3->SetWidth(TalentsQuestionWidth(Panel2->Width()));
}
