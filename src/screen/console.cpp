#include "screen/console.h"

std::string Console::waitKey()
{
    std::string key = keyboard_.pollKey();
    if (!key.empty())
        return key;
    present();
    return keyboard_.waitKey();
}
