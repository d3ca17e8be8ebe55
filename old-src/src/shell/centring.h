#pragma once

#include <cstddef>

// The start column of a text of this length centred on the 80-column screen.
int centredColumn(std::size_t length);
