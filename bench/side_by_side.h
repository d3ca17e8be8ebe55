#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

// The program beside the raw echo, the smallest one-field ncurses program and nano (where it is
// installed), each started in turn in every round, in an empty directory of its own, in an 80 x
// 25 pseudo-terminal under TERM=xterm-256color: the time from start to its first full screen,
// that screen's bytes, the time from a letter typed in a field to the first byte of its answer,
// and its peak resident memory, as medians over all rounds. An earlier build of the program,
// when given, runs in the same rounds, so that before and after are measured under one load.
struct SideBySideOptions {
    int rounds = 9;
    int letters = 20; // typed in each round
    std::optional<std::filesystem::path> earlierProgram;
};

void printSideBySide(std::ostream& out, const SideBySideOptions& options);
