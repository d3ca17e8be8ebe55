#pragma once

#include "program/command_line.h"

// Carries out any action of the command line but Session: help, version, a usage error or the
// report of a data file, with no terminal needed. Writes to standard output and standard error
// and returns the exit status: 0 done, 1 a file that cannot be read or output that cannot be
// written (a closed pipe and the file-size limit included), 2 a usage error.
int runStandaloneAction(const CommandLine& commandLine);
