#include "slides/ParableSlides.h"



TForm3::TForm3(TComponent* Owner) : TLessonWindow(Owner, "TForm3")
{
    LoadDefinition("slides/ParableDavidNathan", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel5), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm3, FormClose), VCL_HANDLER(TForm3, SpeedButton1Click)});
}

void TForm3::SpeedButton1Click(TObject*)
{
    AsForm(Form4)->Show();
}

TForm4::TForm4(TComponent* Owner) : TLessonWindow(Owner, "TForm4")
{
    LoadDefinition("slides/ParableNet", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel5), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm4, FormClose), VCL_HANDLER(TForm4, SpeedButton1Click)});
}

void TForm4::SpeedButton1Click(TObject*)
{
    AsForm(Form5)->Show();
}

TForm5::TForm5(TComponent* Owner) : TLessonWindow(Owner, "TForm5")
{
    LoadDefinition("slides/ParableMoteBeam", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel7), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm5, FormClose), VCL_HANDLER(TForm5, SpeedButton1Click)});
}

void TForm5::SpeedButton1Click(TObject*)
{
    AsForm(Form6)->Show();
}

TForm6::TForm6(TComponent* Owner) : TLessonWindow(Owner, "TForm6")
{
    LoadDefinition("slides/ParableTalents", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel4), VCL_MEMBER(SpeedButton2)},
                   {VCL_HANDLER(TForm6, FormClose), VCL_HANDLER(TForm6, SpeedButton2Click)});
}

void TForm6::SpeedButton2Click(TObject*)
{
    AsForm(Form7)->Show();
}
