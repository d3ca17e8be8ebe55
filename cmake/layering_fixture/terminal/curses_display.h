#pragma once

// The one folder allowed to include curses.
#include <curses.h>
