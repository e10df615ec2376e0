// SPDX-License-Identifier: GPL-3.0-or-later
#include "slides/MoodRevealSlide.h"

#include "slides/MoodRules.h"

using namespace vcl;

TForm7::TForm7(TComponent* Owner) : TLessonWindow(Owner, "TForm7")
{
    LoadDefinition("slides/MoodRevealSlide",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel6), VCL_MEMBER(SpeedButton1), VCL_MEMBER(Panel2),
                    VCL_MEMBER(Label1), VCL_MEMBER(Panel3), VCL_MEMBER(Panel4), VCL_MEMBER(Memo1),
                    VCL_MEMBER(Panel5), VCL_MEMBER(Image1), VCL_MEMBER(Image2), VCL_MEMBER(Image3)},
                   {VCL_HANDLER(TForm7, FormShow), VCL_HANDLER(TForm7, FormResize), VCL_HANDLER(TForm7, FormClose),
                    VCL_HANDLER(TForm7, Image3MouseMove), VCL_HANDLER(TForm7, SpeedButton1Click)});
    // Heard as the window comes to the front: the header and the task's first line, what the
    // pupil is asked to do; the rest is read line by line in the task itself.
    SetAccessibleDescription(SpokenText({Label1->Caption(), Memo1->Lines()->Strings(0)}));
}

void TForm7::SizePictures()
{
    // From the panel's outer height, so the pictures run 5 rows past its client area, and each
    // width from its own new height. The left edge comes from the panel's width as it is now,
    // never from where the last resize left the pictures: rounding would add up from size to size.
    const int height = Panel5->Height();
    const int width = MoodPictureWidth(height);
    const int left = MoodPictureLeft(Panel5->ClientWidth(), width);
    Image1->SetBounds(left, Image1->Top(), width, height);
    Image2->SetBounds(left, Image2->Top(), width, height);
}

void TForm7::FormShow(TObject*)
{
    SizePictures();
}

void TForm7::FormResize(TObject*)
{
    SizePictures();
}

void TForm7::Image3MouseMove(TObject*, TShiftState, int X, int)
{
    // Half of the overlay, not of the pictures: the strawberry side of the whole picture area.
    Image2->SetVisible(MoodIsHappy(X, Image3->Width()));
}

void TForm7::SpeedButton1Click(TObject*)
{
    AsForm(Form8)->Show();
}
