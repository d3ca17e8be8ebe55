#pragma once

// A format that draws with curses: the layering check must name this line.
#include <curses.h>
