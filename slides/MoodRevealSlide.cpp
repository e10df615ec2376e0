#include "slides/MoodRevealSlide.h"



TForm7::TForm7(TComponent* Owner) : TLessonWindow(Owner, "TForm7")
{
    LoadDefinition("slides/MoodRevealSlide", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel6), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm7, FormClose), VCL_HANDLER(TForm7, SpeedButton1Click)});
}

void TForm7::SpeedButton1Click(TObject*)
{
    AsForm(Form8)->Show();
}
