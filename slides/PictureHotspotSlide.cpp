// SPDX-License-Identifier: GPL-3.0-or-later
#include "slides/PictureHotspotSlide.h"

#include "slides/Hotspots.h"

using namespace vcl;

namespace {

// Set while the last hotspot test found the pointer over that symbol.
bool fishFlag = false;
bool wellFlag = false;

}  // namespace

TForm2::TForm2(TComponent* Owner) : TLessonWindow(Owner, "TForm2")
{
    LoadDefinition("slides/PictureHotspotSlide",
                   {VCL_MEMBER(Panel1), VCL_MEMBER(Label1), VCL_MEMBER(Panel3), VCL_MEMBER(SpeedButton1),
                    VCL_MEMBER(Panel2), VCL_MEMBER(Image1), VCL_MEMBER(Image2), VCL_MEMBER(Image4),
                    VCL_MEMBER(Image3)},
                   {VCL_HANDLER(TForm2, FormShow), VCL_HANDLER(TForm2, FormClose),
                    VCL_HANDLER(TForm2, Image3MouseMove), VCL_HANDLER(TForm2, Image3Click),
                    VCL_HANDLER(TForm2, SpeedButton1Click)});

    // A screen reader reaches each symbol as an object of its own, with the text its click shows;
    // the keyboard reaches each as a focus stop of its own: Tab gives the fish, then the well, then
    // the next button. A focused symbol is outlined as under the pointer; Return or Space explains it.
    auto rect = [](HotspotBounds b) { return TRect{b.left, b.top, b.right, b.bottom}; };
    const auto highlight = [this](TImage* symbol, TImage* other) {
        return [this, symbol, other](bool focused) {
            symbol->SetVisible(focused);
            if (focused)
                other->SetVisible(false);
        };
    };
    const auto explain = [this](const char* text) {
        return [this, text] { MessageDlg(ResStr(text), mtConfirmation, {mbOK}, 0); };
    };
    Image3->SetAccessibleParts({
        {ResStr("FishName"), ResStr("FishText"), [rect](int W, int H) { return rect(FishHotspotBounds(W, H)); },
         highlight(Image2, Image4), explain("FishText")},
        {ResStr("WellName"), ResStr("WellText"), [rect](int W, int H) { return rect(WellHotspotBounds(W, H)); },
         highlight(Image4, Image2), explain("WellText")},
    });
    // The picture before the bar in the Tab chain, the next button a stop of its own after it.
    SpeedButton1->SetTabStop(true);
    Panel1->SetTabOrder(1);
    Panel2->SetTabOrder(0);
    ApplyTabOrder();
}

void TForm2::FormShow(TObject*)
{
    // The highlights keep what they show; only the flags start afresh.
    fishFlag = false;
    wellFlag = false;
}

void TForm2::Image3MouseMove(TObject*, TShiftState, int X, int Y)
{
    // The overlay has no border: its size is the picture area's inner size.
    const int W = Image3->Width();
    const int H = Image3->Height();
    fishFlag = false;
    wellFlag = false;

    if (InFishHotspot(X, Y, W, H)) {
        Image2->SetVisible(true);
        fishFlag = true;
    } else {
        Image2->SetVisible(false);
    }

    if (InWellHotspot(X, Y, W, H)) {
        Image4->SetVisible(true);
        wellFlag = true;
    } else {
        Image4->SetVisible(false);
    }

    // Over a symbol the pointer says that a click will explain it.
    Image3->SetCursor(fishFlag || wellFlag ? crHandPoint : crDefault);
}

void TForm2::Image3Click(TObject*)
{
    if (fishFlag)
        MessageDlg(ResStr("FishText"), mtConfirmation, {mbOK}, 0);
    if (wellFlag)
        MessageDlg(ResStr("WellText"), mtConfirmation, {mbOK}, 0);
}

void TForm2::SpeedButton1Click(TObject*)
{
    AsForm(Form3)->Show();
}
