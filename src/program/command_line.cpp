#include "program/command_line.h"

#include <getopt.h>
#include <vector>

namespace {

constexpr option LongOptions[] = {
    {"report", required_argument, nullptr, 'r'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

CommandLine usageError(std::string error)
{
    CommandLine wrong;
    wrong.action = CommandLine::Action::UsageError;
    wrong.error = std::move(error);
    return wrong;
}

// The option getopt_long has just refused, as the user typed it: a long option stands whole at
// optind - 1; a short one may sit inside a group ("-xy"), so only its letter is known.
std::string refusedOption(char* argv[])
{
    std::string lastTaken = argv[optind - 1];
    if (optopt != 0 && lastTaken.rfind("--", 0) != 0)
        return std::string("-") + static_cast<char>(optopt);
    return lastTaken;
}

} // namespace

CommandLine parseCommandLine(int argc, char* argv[])
{
    // getopt_long permutes the arguments it is given; it works on a copy so the caller's stay.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    bool help = false;
    bool version = false;
    std::optional<std::string> reportFile;

    optind = 0; // 0 rather than 1: getopt starts afresh, whatever an earlier call left behind
    opterr = 0;
    for (;;) {
        const int option = getopt_long(argc, arguments.data(), ":hV", LongOptions, nullptr);
        if (option == -1)
            break;
        switch (option) {
        case 'r':
            reportFile = optarg;
            break;
        case 'h':
            help = true;
            break;
        case 'V':
            version = true;
            break;
        case ':':
            return usageError("option '" + refusedOption(arguments.data()) + "' needs a FILE");
        default:
            return usageError("unrecognized option '" + refusedOption(arguments.data()) + "'");
        }
    }

    const std::vector<std::string> files(arguments.begin() + optind, arguments.begin() + argc);
    const std::size_t filesAllowed = reportFile ? 0 : 1;
    if (files.size() > filesAllowed)
        return usageError("unexpected argument " + files[filesAllowed]);

    CommandLine wanted;
    if (help)
        wanted.action = CommandLine::Action::Help;
    else if (version)
        wanted.action = CommandLine::Action::Version;
    else if (reportFile) {
        wanted.action = CommandLine::Action::Report;
        wanted.file = reportFile;
    } else if (!files.empty())
        wanted.file = files.front();
    return wanted;
}

std::string usageText()
{
    return "Usage: tallorandivex [FILE]\n"
           "       tallorandivex --report FILE\n"
           "Reconcile a checking account with its bank statement, full screen, in this terminal.\n"
           "\n"
           "  FILE            start with this data file loaded, as menu key 5 loads it\n"
           "  --report FILE   write the report of the data file FILE to standard output\n"
           "  -h, --help      show this help and end\n"
           "  -V, --version   show the version and end\n"
           "\n"
           "Exit status: 0 done, 1 a failure or a session ended by a hang-up or a signal,\n"
           "2 a usage error.\n"
           "\n"
           "Keys:\n"
           "  1 to 7  menu: bank statement, checkbook, report, save, load, colours, exit\n"
           "  Esc     back from a worksheet, the colour screen, the date and name question\n"
           "  Enter   confirms a field, an item number, a file name\n"
           "  Insert  switches a field between overwriting and inserting\n"
           "  Delete  deletes the character under the cursor in a field\n"
           "  Arrows  left and right move in a field; right and down on the colour screen\n"
           "  Ctrl-Z  suspends the program; the shell's fg brings it back\n"
           "See tallorandivex(1).\n";
}
