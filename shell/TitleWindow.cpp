// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleWindow.h"

using namespace vcl;

TForm1::TForm1(TComponent* Owner) : TForm(Owner, "TForm1")
{
    LoadDefinition("shell/TitleWindow",
                   {VCL_MEMBER(Label1), VCL_MEMBER(Button3), VCL_MEMBER(Button1), VCL_MEMBER(Button2)},
                   {VCL_HANDLER(TForm1, FormShow), VCL_HANDLER(TForm1, Button2Click),
                    VCL_HANDLER(TForm1, Button3Click), VCL_HANDLER(TForm1, Button1Click)});
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    if (Shift & (ssAlt | ssCtrl))
        return;
    switch (Key) {
    case VK_NEXT:
    case VK_RIGHT:
        Key = 0;
        Button2->Click();
        break;
    case VK_F11:
    case VK_F5:
        Key = 0;
        Application->SetFullScreen(true);
        Button2->Click();
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_DOWN:
        Key = 0;
        break;
    default: break;
    }
}

// Runs before the title window appears, so the first lesson window lies behind it. The title
// window belongs to it: kept in front of it, and placed over it where the desktop places such a
// window itself (a Wayland compositor, which takes no position from a program).
void TForm1::FormShow(TObject*)
{
    AsForm(Form2)->Show();
    SetPopupParent(AsForm(Form2));
}

void TForm1::Button2Click(TObject*)
{
    AsForm(Form2)->Show();
    Hide();
}

// The shell's answer is not used: a missing document or one without an application changes nothing.
void TForm1::Button3Click(TObject*)
{
    ShellExecuteA(Handle(), nullptr, "infmap.doc", nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::Button1Click(TObject*)
{
    ShellExecuteA(Handle(), nullptr, "elres.doc", nullptr, nullptr, SW_SHOWNORMAL);
}
