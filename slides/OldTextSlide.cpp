// SPDX-License-Identifier: GPL-3.0-or-later
#include "slides/OldTextSlide.h"

using namespace vcl;

TForm8::TForm8(TComponent* Owner) : TLessonWindow(Owner, "TForm8")
{
    LoadDefinition("slides/OldTextSlide",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Panel4), VCL_MEMBER(Memo3), VCL_MEMBER(Panel5), VCL_MEMBER(Memo1),
                    VCL_MEMBER(Panel2), VCL_MEMBER(Panel7), VCL_MEMBER(SpeedButton1), VCL_MEMBER(Panel3),
                    VCL_MEMBER(Panel6), VCL_MEMBER(Memo2)},
                   {VCL_HANDLER(TForm8, FormClose), VCL_HANDLER(TForm8, SpeedButton1Click)});
    // Heard as the window comes to the front: the heading and the tasks, what the pupil is asked
    // to do. The tasks follow the glossary after its empty line; each memo is read line by line.
    std::vector<String> said;
    for (int i = 0; i < Memo3->Lines()->Count(); ++i)
        said.push_back(Memo3->Lines()->Strings(i));
    const int lines = Memo2->Lines()->Count();
    int first = 0;
    while (first < lines && Memo2->Lines()->Strings(first).find_first_not_of(' ') != String::npos)
        ++first;
    for (int i = first + 1; i < lines; ++i)
        said.push_back(Memo2->Lines()->Strings(i));
    SetAccessibleDescription(SpokenText(said));
}

void TForm8::SpeedButton1Click(TObject*)
{
    AsForm(Form9)->Show();
}
