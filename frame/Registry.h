// SPDX-License-Identifier: GPL-3.0-or-later
// The window registry: one reference per window class, set once at start-up in creation order.
// Windows reach each other only through it, and never include each other's headers.
#pragma once

#include "frame/Lesson.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;

// A registered window as the framework's form, for showing or closing it without its class.
vcl::TForm* AsForm(TForm1* form);
vcl::TForm* AsForm(TForm2* form);
vcl::TForm* AsForm(TForm3* form);
vcl::TForm* AsForm(TForm4* form);
vcl::TForm* AsForm(TForm5* form);
vcl::TForm* AsForm(TForm6* form);
vcl::TForm* AsForm(TForm7* form);
vcl::TForm* AsForm(TForm8* form);
vcl::TForm* AsForm(TForm9* form);
vcl::TForm* AsForm(TForm10* form);
vcl::TForm* AsForm(TForm11* form);
