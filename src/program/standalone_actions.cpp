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
#include <cstdio>
#include <cstring>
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

// Writes every byte to standard output; the error number of a failure, 0 when all went out.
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
    return 0;
}

// Closes standard output, so that an error the system reports only at the close is seen too.
int closeStandardOutput()
{
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        return errno;
    return 0;
}

// 1 and a line on standard error for a failed write or close, else 0.
int saidOrFailed(int error)
{
    if (error != 0) {
        std::fputs(("tallorandivex: standard output: " + std::string(std::strerror(error)) + "\n").c_str(), stderr);
        return 1;
    }
    return 0;
}

int writeOrSay(std::string_view bytes)
{
    const int error = writeStandardOutput(bytes);
    const int closed = closeStandardOutput();
    return saidOrFailed(error != 0 ? error : closed);
}

// Each file's result in turn as soon as it is known; the worst status: 1 when a file could not be
// read or the output not written, else 3 when one is off or gives no verdict, else 0.
int checkFiles(const CommandLine& commandLine)
{
    const NameSpelling spelling = localeNameSpelling();
    int worst = 0;
    for (const std::string& name : commandLine.checkFiles) {
        const std::optional<StartingFile> loaded = readStartingFile(name);
        if (!loaded) {
            worst = 1;
            continue;
        }
        const Workspace& figures = loaded->figures;
        const std::string said =
            commandLine.json ? checkJson(name, figures, spelling) : checkLines(name, figures, spelling);
        if (const int error = writeStandardOutput(said)) {
            closeStandardOutput();
            return saidOrFailed(error);
        }
        if (worst == 0)
            worst = checkStatus(figures);
    }
    const int closed = saidOrFailed(closeStandardOutput());
    return closed != 0 ? closed : worst;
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
    case CommandLine::Action::Check:
        return checkFiles(commandLine);
    case CommandLine::Action::UsageError:
    case CommandLine::Action::Session:
        break;
    }
    std::fputs(("tallorandivex: " + commandLine.error + "\n" + usageText()).c_str(), stderr);
    return 2;
}
