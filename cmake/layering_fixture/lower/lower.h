#pragma once

// Reaches up to a folder it does not link: the layering check must name this line.
#include "lower/sibling.h"
#include "upper/upper.h"
