/*
 * Looks for a locale by trying to load it, and runs localedef to make it when that fails.
 */
#include "support/installed_locale.h"

#include <cerrno>
#include <clocale>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

bool localeAvailable(const std::string& name)
{
    const locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), nullptr);
    if (locale == nullptr)
        return false;
    ::freelocale(locale);
    return true;
}

} // namespace

bool localeInstalled(const WantedLocale& locale)
{
    if (localeAvailable(locale.name))
        return true;
    std::vector<std::string> texts{"localedef", "-i", locale.source, "-f", locale.characterSet, locale.name};
    std::vector<char*> arguments;
    arguments.reserve(texts.size() + 1);
    // The pointers lead into texts, which must stay unchanged until the spawn; the null after them
    // ends the list.
    for (std::string& text : texts)
        arguments.push_back(text.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, "localedef", nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The exit status is not consulted: loading the locale again is what decides.
    return localeAvailable(locale.name);
}
