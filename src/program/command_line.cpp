/*
 * Turns the program's arguments into a CommandLine and supplies the usage text. Parsing has two
 * stages: a getopt_long loop that just collects flags and file names, then a chain of tests that
 * settles the action and rejects combinations that do not go together. An option refused in the
 * loop ends parsing at once, so a bad option after --help is still a usage error. getopt_long
 * keeps its position in globals (optind, optopt, optarg), so two parses must not run at the same
 * time.
 */
#include "program/command_line.h"

#include "program/menu_commands.h"

#include <getopt.h>
#include <utility>
#include <vector>

namespace {

// With a null flag pointer, getopt_long returns the letter in the last column. The letters r, c
// and j are missing from the short options, so "-r" is refused while "--report" works. An
// optional_argument is taken from "--check=FILE" alone; in "--check FILE" the name arrives as an
// ordinary argument. The row of zeros ends the table.
constexpr option LongOptions[] = {
    {"report", required_argument, nullptr, 'r'}, {"check", optional_argument, nullptr, 'c'},
    {"json", no_argument, nullptr, 'j'},         {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},      {nullptr, 0, nullptr, 0},
};

// Starts from a fresh CommandLine, so no file or flag gathered before the error is passed on.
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
    // A final "--report" without its FILE sets optopt to 'r', although the user typed no "-r"; the
    // test for "--" has the long spelling shown instead.
    if (optopt != 0 && lastTaken.rfind("--", 0) != 0)
        return std::string("-") + static_cast<char>(optopt);
    return lastTaken;
}

} // namespace

// The strings of the result are copies, so it does not depend on argv afterwards.
CommandLine parseCommandLine(int argc, char* argv[])
{
    // getopt_long permutes the arguments it is given; it works on a copy so the caller's stay.
    std::vector<char*> arguments(argv, argv + argc);
    // The copy took argc entries, which leaves out the null that ends argv; it is put back here,
    // and the range taken after "--" stops before it.
    arguments.push_back(nullptr);
    bool help = false;
    bool version = false;
    std::optional<std::string> reportFile;
    bool check = false;
    bool json = false;
    // In the order given: the leading "-" of the option letters has getopt_long hand over each
    // argument that is not an option where it stands, as option 1.
    std::vector<std::string> files;

    optind = 0; // 0 rather than 1: getopt starts afresh, whatever an earlier call left behind
    // Silences getopt's own messages on standard error; the wording comes from usageError().
    opterr = 0;
    for (;;) {
        // The ":" after the "-" makes a missing argument come back as ':' instead of '?', which is
        // what lets the two errors below be told apart.
        const int option = getopt_long(argc, arguments.data(), "-:hV", LongOptions, nullptr);
        if (option == -1)
            break;
        switch (option) {
        case 1:
            files.emplace_back(optarg);
            break;
        case 'r':
            // Given twice, the last --report wins, whereas files for --check add up.
            reportFile = optarg;
            break;
        case 'c':
            check = true;
            // optarg is null for a plain "--check"; its files then come as option 1 or after "--".
            if (optarg != nullptr)
                files.emplace_back(optarg);
            break;
        case 'j':
            json = true;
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
    // What follows "--".
    files.insert(files.end(), arguments.begin() + optind, arguments.begin() + argc);

    CommandLine wanted;
    if (help)
        wanted.action = CommandLine::Action::Help;
    else if (version)
        wanted.action = CommandLine::Action::Version;
    else if (reportFile && check)
        return usageError("--report and --check cannot be given together");
    else if (json && !check)
        return usageError("option '--json' goes with --check");
    else if (check) {
        // Tested after the loop because the files may stand before the option, as in "a.dat
        // --check".
        if (files.empty())
            return usageError("option '--check' needs a FILE");
        wanted.action = CommandLine::Action::Check;
        wanted.checkFiles = std::move(files);
        wanted.json = json;
        // Returns here since the limit on the number of files below does not hold for --check.
        return wanted;
    }
    // The FILE of --report came through optarg and is not in files, so one more is too many:
    // "--report a b" complains of b. Without --report one file may stand, and "a b" complains of
    // files[1], again b.
    const std::size_t filesAllowed = reportFile ? 0 : 1;
    if (files.size() > filesAllowed)
        return usageError("unexpected argument " + files[filesAllowed]);
    if (reportFile) {
        wanted.action = CommandLine::Action::Report;
        wanted.file = reportFile;
    } else if (!files.empty() && wanted.action == CommandLine::Action::Session)
        wanted.file = files.front();
    return wanted;
}

std::string usageText()
{
    // Built from the menu's own table, so a command added or reworded there shows up in the help
    // without a change here.
    std::string menuKeys;
    for (const MenuCommand& command : menuCommands())
        menuKeys += "  " + std::string(1, command.key) + "       " + std::string(command.label) + ": " +
                    std::string(command.help) + "\n";
    // The exit statuses described here include the 3 that checkStatus() returns; the two have to
    // be changed together.
    return "Usage: tallorandivex [FILE]\n"
           "       tallorandivex --report FILE\n"
           "       tallorandivex --check [--json] [--] FILE...\n"
           "Reconcile a checking account with its bank statement, full screen, in this terminal.\n"
           "\n"
           "  FILE            start with this data file loaded, as menu key 5 loads it\n"
           "  --report FILE   write the report of the data file FILE to standard output\n"
           "  --check FILE... say whether each data file FILE is in balance; if it is off, which\n"
           "                  side is higher and every way it would balance, or what to look\n"
           "                  for, one a line\n"
           "  --json          with --check: say it as one JSON object a file, one a line\n"
           "  --              ends the options: every argument after it is a FILE\n"
           "  -h, --help      show this help and end\n"
           "  -V, --version   show the version and end\n"
           "\n"
           "Exit status: 0 done (for --check: in balance), 1 a failure or a session ended by a\n"
           "hang-up or a signal, 2 a usage error, 3 for --check: off or no verdict. A --check of\n"
           "several files ends with the worst: 1 if one could not be read, else 3 if one is off\n"
           "or has no verdict, else 0.\n"
           "\n"
           "Keys of the main menu:\n" +
           menuKeys +
           "Keys elsewhere:\n"
           "  F1      shows the keys of the place you are at\n"
           "  Esc     back from a worksheet, the colour screen, the date and name question\n"
           "  Enter   confirms a field, an item number, a file name\n"
           "  Insert  switches a field between overwriting and inserting\n"
           "  Delete  deletes the character under the cursor in a field\n"
           "  Arrows  left and right move in a field; right and down on the colour screen\n"
           "  Ctrl-Z  suspends the program; the shell's fg brings it back\n"
           "See tallorandivex(1).\n";
}
