#pragma once

#include "failure/failure.h"

// The Failure for an operating-system error number from an operation on a file.
Failure failureFromErrno(int error);
