// SPDX-License-Identifier: GPL-3.0-or-later
#include "reward/RewardWindow.h"

#include "reward/Animation.h"
#include "reward/RewardState.h"

using namespace vcl;

namespace reward {

int x = 0;
int y = 0;

}  // namespace reward

using reward::x;
using reward::y;

TForm11::TForm11(TComponent* Owner) : TLessonWindow(Owner, "TForm11")
{
    LoadDefinition("reward/RewardWindow",
                   {VCL_MEMBER(Image1), VCL_MEMBER(i1), VCL_MEMBER(Timer1), VCL_MEMBER(i2), VCL_MEMBER(i3),
                    VCL_MEMBER(i4), VCL_MEMBER(i5), VCL_MEMBER(Timer2), VCL_MEMBER(Timer3),
                    VCL_MEMBER(Timer4), VCL_MEMBER(Timer5)},
                   {VCL_HANDLER(TForm11, FormShow), VCL_HANDLER(TForm11, Timer1Timer),
                    VCL_HANDLER(TForm11, Timer2Timer), VCL_HANDLER(TForm11, Timer3Timer),
                    VCL_HANDLER(TForm11, Timer4Timer), VCL_HANDLER(TForm11, Timer5Timer),
                    VCL_HANDLER(TForm11, FormClose)});
}

void TForm11::DrawTalent(const char* fileName, TImage* image)
{
    TBitmap* bitmap = new TBitmap();
    try {
        bitmap->LoadFromFile(fileName);
        bitmap->SetTransparent(true);
        bitmap->SetTransparentColor(clWhite);
        image->Canvas()->Draw(0, 0, bitmap);
    } catch (...) {
        // Whatever went wrong, the pupil gets the one message and the lesson goes on.
        ShowMessage(ResStr("BitmapFailed"));
    }
    delete bitmap;
}

void TForm11::FormShow(TObject*)
{
    // "4.bmp" is the third talent to fall and "3.bmp" the fourth.
    DrawTalent("1.bmp", i1);
    DrawTalent("2.bmp", i2);
    DrawTalent("4.bmp", i3);
    DrawTalent("3.bmp", i4);
    DrawTalent("5.bmp", i5);

    // Shown while the unseen first pass is still going, its later timers would move images
    // alongside the new pass; stopping them keeps one timer at a time. Normally they are off
    // already, and then this changes nothing.
    Timer2->SetEnabled(false);
    Timer3->SetEnabled(false);
    Timer4->SetEnabled(false);
    Timer5->SetEnabled(false);

    Timer1->SetEnabled(true);
    x = reward::CentreColumn(Width());
    y = 0;
    for (TImage* image : {i1, i2, i3, i4, i5})
        image->SetTop(y);
    for (TImage* image : {i1, i2, i3, i4, i5})
        image->SetLeft(x);
}

void TForm11::Step(int k)
{
    TTimer* const timers[] = {Timer1, Timer2, Timer3, Timer4, Timer5};
    TImage* const images[] = {i1, i2, i3, i4, i5};
    TTimer* own = timers[k - 1];
    TImage* image = images[k - 1];

    const reward::TickResult t = reward::Tick(k, Width(), Height(), x, y);
    x = t.x;
    y = t.y;
    if (reward::Moves(t.action)) {
        image->SetTop(y);
        image->SetLeft(x);
    }
    const int next = reward::NextTimer(k, t.action);
    own->SetEnabled(next == k);
    if (next != 0 && next != k)
        timers[next - 1]->SetEnabled(true);
}

void TForm11::Timer1Timer(TObject*) { Step(1); }

// The later timers start at the default second; their first tick brings them to the pace.
void TForm11::Timer2Timer(TObject*)
{
    Timer2->SetInterval(30);
    Step(2);
}

void TForm11::Timer3Timer(TObject*)
{
    Timer3->SetInterval(30);
    Step(3);
}

void TForm11::Timer4Timer(TObject*)
{
    Timer4->SetInterval(30);
    Step(4);
}

void TForm11::Timer5Timer(TObject*)
{
    Timer5->SetInterval(30);
    Step(5);
}
