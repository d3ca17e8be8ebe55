#pragma once

#include <string>

// The label drawn before a numbered item: the item number's number text, then ")".
std::string itemLabel(int item);
