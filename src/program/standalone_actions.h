#pragma once

#include "program/command_line.h"

// Carries out any action of the command line but Session: help, version, a usage error, the
// report of a data file or its check, with no terminal needed. Writes to standard output and
// standard error and returns the exit status: 0 done (a check: in balance), 1 a file that cannot
// be read or output that cannot be written (a closed pipe and the file-size limit included), 2 a
// usage error, 3 a check of a file that is off or gives no verdict. A check of several files
// ends with the worst of them: 1 before 3 before 0.
int runStandaloneAction(const CommandLine& commandLine);
