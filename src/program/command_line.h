#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do by its arguments.
struct CommandLine {
    enum class Action {
        Session, // the full screen, with FILE loaded when one was named
        Report,  // the report of FILE on standard output
        Check,   // whether each FILE balances, and how it would, on standard output
        Help,
        Version,
        UsageError, // an unknown option, a missing argument or one FILE too many
    };
    Action action = Action::Session;
    std::optional<std::string> file;     // Session and Report
    std::vector<std::string> checkFiles; // Check: every FILE, in the order given
    bool json = false;                   // Check: as one JSON object a file
    std::string error;                   // for a usage error: what was wrong, in one line
};

// Reads the arguments with getopt_long's conventions: options may come before or after a FILE,
// "--report=FILE" and "--report FILE" are the same, and "--" ends the options. "--check" takes
// every FILE given, "--check=FILE" among them.
CommandLine parseCommandLine(int argc, char* argv[]);

// The usage text, every line ended.
std::string usageText();
