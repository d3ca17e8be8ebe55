#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct RunOptions {
    std::vector<std::string> arguments; // after the program's name
    std::filesystem::path directory;    // where it runs; empty: the tests' own
    // Added to, or replacing entries of, the tests' own environment.
    std::map<std::string, std::string> environment;
    // Standard output a pipe whose reader is gone before the program starts.
    bool outputClosed = false;
    // The program is killed when it has not ended by then; the run then fails the test.
    std::chrono::milliseconds timeout{30'000};
};

struct ProgramRun {
    int status = -1; // the exit code, or 128 + the signal that ended the program
    bool signalled = false;
    std::string output;
    std::string errors;
};

// Runs a program found on PATH, without a terminal, with standard input from /dev/null, and
// collects all it writes on standard output and standard error.
ProgramRun runProgram(const std::string& program, const RunOptions& options = {});

} // namespace e2e
