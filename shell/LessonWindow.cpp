#include "shell/LessonWindow.h"

#include "shell/TitleWindow.h"

void TLessonWindow::FormClose(TObject*, TCloseAction&)
{
    Form1->Close();
}
