// The lesson's entry.
#include "shell/Startup.h"

int main(int argc, char** argv)
{
    return RunLesson(argc, argv);
}
