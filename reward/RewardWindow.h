// The reward: five talents falling over a picture of coins.
#pragma once

#include "shell/LessonWindow.h"

class TForm11 : public TLessonWindow {
public:
    explicit TForm11(TComponent* Owner);
};

extern TForm11* Form11;
