#include "slides/PictureHotspotSlide.h"

#include "slides/ParableSlides.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TLessonWindow(Owner, "TForm2")
{
    LoadDefinition("slides/PictureHotspotSlide",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel3), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm2, FormClose), VCL_HANDLER(TForm2, SpeedButton1Click)});
}

void TForm2::SpeedButton1Click(TObject*)
{
    Form3->Show();
}
