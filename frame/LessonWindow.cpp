#include "frame/LessonWindow.h"

void TLessonWindow::FormClose(TObject*, TCloseAction&)
{
    AsForm(Form1)->Close();
}
