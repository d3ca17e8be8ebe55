#include "program/standalone_actions.h"

#include "codepage/file_name_spelling.h"
#include "files/file_channel.h"
#include "files/memory_sink.h"
#include "formats/report_writer.h"
#include "program/balance_check.h"
#include "program/starting_file.h"
#include "program/version.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The report as menu key 3 writes it to a file: text in the locale's character set.
std::string reportOf(const Workspace& workspace)
{
    std::string report;
    FileChannel channel(localeNameSpelling());
    channel.openForWriting(std::make_unique<MemorySink>(report), FileChannel::Content::Text);
    writeReport(channel, workspace);
    channel.close();
    return report;
}

// Writes every byte to standard output and closes it, so that an error the system reports only
// at the close is seen too; the error number of a failure, 0 when all went out.
int writeStandardOutput(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        return errno;
    return 0;
}

int writeOrSay(std::string_view bytes)
{
    if (const int error = writeStandardOutput(bytes)) {
        std::cerr << "tallorandivex: standard output: " << std::strerror(error) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int runStandaloneAction(const CommandLine& commandLine)
{
    // A reader that goes away (a closed pipe) or a file grown to the size limit is a write error
    // to report, not a signal to die of.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        return writeOrSay(usageText());
    case CommandLine::Action::Version:
        return writeOrSay("tallorandivex " + std::string(ProgramVersion) + "\n");
    case CommandLine::Action::Report: {
        const std::optional<StartingFile> loaded = readStartingFile(*commandLine.file);
        return loaded ? writeOrSay(reportOf(loaded->figures)) : 1;
    }
    case CommandLine::Action::Check: {
        const std::optional<StartingFile> loaded = readStartingFile(*commandLine.file);
        if (!loaded)
            return 1;
        const Workspace& figures = loaded->figures;
        const std::string& name = *commandLine.file;
        const NameSpelling spelling = localeNameSpelling();
        const std::string said =
            commandLine.json ? checkJson(name, figures, spelling) : checkLines(name, figures, spelling);
        const int written = writeOrSay(said);
        return written != 0 ? written : checkStatus(figures);
    }
    case CommandLine::Action::UsageError:
    case CommandLine::Action::Session:
        break;
    }
    std::cerr << "tallorandivex: " << commandLine.error << '\n' << usageText();
    return 2;
}
