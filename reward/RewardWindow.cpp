#include "reward/RewardWindow.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(TComponent* Owner) : TLessonWindow(Owner, "TForm11")
{
    LoadDefinition("reward/RewardWindow", {}, {VCL_HANDLER(TForm11, FormClose)});
}
