// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Startup.h"

#include "frame/Registry.h"
#include "shell/CommandLine.h"

#include <cstdio>

#include "quiz/StatementCardQuiz.h"
#include "reward/RewardWindow.h"
#include "shell/TitleWindow.h"
#include "slides/MoodRevealSlide.h"
#include "slides/OldTextSlide.h"
#include "slides/ParableSlides.h"
#include "slides/PictureHotspotSlide.h"

using namespace vcl;

// The registry's references, set once below in creation order, and their view as forms: start-up
// is the one unit that knows every window class.
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TForm11* Form11 = nullptr;

TForm* AsForm(TForm1* form) { return form; }
TForm* AsForm(TForm2* form) { return form; }
TForm* AsForm(TForm3* form) { return form; }
TForm* AsForm(TForm4* form) { return form; }
TForm* AsForm(TForm5* form) { return form; }
TForm* AsForm(TForm6* form) { return form; }
TForm* AsForm(TForm7* form) { return form; }
TForm* AsForm(TForm8* form) { return form; }
TForm* AsForm(TForm9* form) { return form; }
TForm* AsForm(TForm10* form) { return form; }
TForm* AsForm(TForm11* form) { return form; }

namespace {

// The title window and the first lesson window behind it: the first screen.
void CreateFirstScreen()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
}

// Every window after them, each a step of its own.
std::vector<std::function<void()>> LaterWindows()
{
    return {[] { Application->CreateForm(Form3); }, [] { Application->CreateForm(Form4); },
            [] { Application->CreateForm(Form5); }, [] { Application->CreateForm(Form6); },
            [] { Application->CreateForm(Form7); }, [] { Application->CreateForm(Form8); },
            [] { Application->CreateForm(Form9); }, [] { Application->CreateForm(Form10); },
            [] { Application->CreateForm(Form11); }};
}

}  // namespace

void CreateLessonWindows()
{
    CreateFirstScreen();
    for (const auto& step : LaterWindows())
        step();
}

void StartLessonWindows()
{
    CreateFirstScreen();
    // A pupil reaches them only from the first screen: they are built once it is up.
    Application->RunAfterFirstScreen(LaterWindows());
}

bool RunGuarded(const std::function<void()>& steps)
{
    // Any exception that escapes start-up is shown, the framework's own and the standard
    // library's alike (a failed allocation, a bad conversion): none ends the program unseen.
    try {
        steps();
        return true;
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return false;
}

double HoldScaleToScreen(int argc, char** argv, double scale)
{
    if (scale <= 0)
        return scale;
    const geometry::Size area = TApplication::ProbeWorkArea(argc, argv);
    std::vector<PixelSize> minimums;
    for (const geometry::Size& m : TApplication::DefinedMinimumSizes())
        minimums.push_back({m.width, m.height});
    const double held = HeldScale(scale, {area.width, area.height}, minimums);
    if (held < scale) {
        std::string program = argc > 0 ? argv[0] : "pritchi";
        if (const size_t slash = program.rfind('/'); slash != std::string::npos)
            program.erase(0, slash + 1);
        std::fprintf(stderr, "%s: --scale %s lowered to %s, the largest at which the lesson fits the screen (%d x %d)\n",
                     program.c_str(), ScaleText(scale).c_str(), ScaleText(held).c_str(), area.width, area.height);
    }
    return held;
}

int RunLesson(int argc, char** argv, double scale, bool fullScreen)
{
    TApplication::SetScaleFactor(HoldScaleToScreen(argc, argv, scale));
    TApplication application(argc, argv);
    const bool ran = RunGuarded([fullScreen] {
        Application->Initialize();
        StartLessonWindows();
        if (fullScreen)
            Application->SetFullScreen(true);
        Application->Run();
    });
    // A lesson that could not be built has failed, though its message was shown and dismissed.
    return ran && !Application->Failed() ? 0 : 1;
}
