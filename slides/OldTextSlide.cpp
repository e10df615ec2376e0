#include "slides/OldTextSlide.h"



TForm8::TForm8(TComponent* Owner) : TLessonWindow(Owner, "TForm8")
{
    LoadDefinition("slides/OldTextSlide", {VCL_MEMBER(Panel2), VCL_MEMBER(Panel7), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm8, FormClose), VCL_HANDLER(TForm8, SpeedButton1Click)});
}

void TForm8::SpeedButton1Click(TObject*)
{
    AsForm(Form9)->Show();
}
