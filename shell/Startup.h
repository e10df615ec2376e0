// Start-up: the window registry filled in creation order, then the event loop.
#pragma once

// Creates the eleven windows, Form1 first: the first one created is the main window.
void CreateLessonWindows();
// The whole run: exceptions that escape start-up or the loop are shown; returns 0 on every path.
int RunLesson(int argc, char** argv);
