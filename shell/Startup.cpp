#include "shell/Startup.h"

#include "quiz/StatementCardQuiz.h"
#include "reward/RewardWindow.h"
#include "shell/TitleWindow.h"
#include "slides/MoodRevealSlide.h"
#include "slides/OldTextSlide.h"
#include "slides/ParableSlides.h"
#include "slides/PictureHotspotSlide.h"

void CreateLessonWindows()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
    Application->CreateForm(Form9);
    Application->CreateForm(Form10);
    Application->CreateForm(Form11);
}

void RunGuarded(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
}

int RunLesson(int argc, char** argv)
{
    TApplication application(argc, argv);
    RunGuarded([] {
        Application->Initialize();
        CreateLessonWindows();
        Application->Run();
    });
    return 0;
}
