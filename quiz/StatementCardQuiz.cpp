#include "quiz/StatementCardQuiz.h"

#include "reward/RewardWindow.h"

TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;

TForm9::TForm9(TComponent* Owner) : TLessonWindow(Owner, "TForm9")
{
    LoadDefinition("quiz/DefinitionQuiz", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel11), VCL_MEMBER(SpeedButton2)},
                   {VCL_HANDLER(TForm9, FormClose), VCL_HANDLER(TForm9, SpeedButton2Click)});
}

void TForm9::SpeedButton2Click(TObject*)
{
    // The answer check decides whether the lesson goes on.
}

TForm10::TForm10(TComponent* Owner) : TLessonWindow(Owner, "TForm10")
{
    LoadDefinition("quiz/MoralsQuiz", {VCL_MEMBER(Panel1), VCL_MEMBER(Panel5), VCL_MEMBER(SpeedButton1)},
                   {VCL_HANDLER(TForm10, FormClose), VCL_HANDLER(TForm10, SpeedButton1Click)});
}

void TForm10::SpeedButton1Click(TObject*)
{
    // The answer check decides whether the lesson goes on.
}
