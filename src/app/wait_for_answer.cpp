/*
 * Reads keys one after another until a single listed byte arrives, then returns it in upper case.
 */
#include "app/wait_for_answer.h"

#include <cctype>

char waitForAnswer(Console& console, std::string_view accepted)
{
    for (;;) {
        const std::string key = console.waitKey();
        if (key.size() == 1 && accepted.find(key[0]) != std::string_view::npos)
            return static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    }
}
