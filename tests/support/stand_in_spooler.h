#pragma once

#include "support/environment_setting.h"
#include "support/file_bytes.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// A stand-in `lp` in a directory of its own put first on PATH; with no script, no `lp` is found.
class StandInSpooler {
public:
    explicit StandInSpooler(const std::optional<std::string>& script)
        : bin_(makeDirectory()), path_("PATH", bin_.string() + (script ? ":" + currentPath() : ""))
    {
        if (script) {
            writeFileBytes(bin_ / "lp", "#!/bin/sh\n" + *script);
            std::filesystem::permissions(bin_ / "lp", std::filesystem::perms::owner_all);
        }
    }

private:
    static std::filesystem::path makeDirectory()
    {
        std::filesystem::path bin = std::filesystem::current_path() / "bin";
        std::filesystem::create_directory(bin);
        return bin;
    }
    static std::string currentPath()
    {
        const char* path = std::getenv("PATH");
        return path ? path : "";
    }

    std::filesystem::path bin_;
    EnvironmentSetting path_;
};
