#include "numbers/rounding.h"

#include "failure/failure.h"

#include <algorithm>
#include <climits>
#include <cmath>

int roundHalfEven(double value)
{
    if (std::isnan(value)) {
        throw Failure(FailureKind::Overflow, "Overflow");
    }
    // floor, the subtraction of the floor (the fractional part of a double is always exactly
    // representable) and halving a whole number are exact, whatever the rounding mode.
    double whole = std::floor(value);
    const double fraction = value - whole;
    const double half = whole / 2.0;
    if (fraction > 0.5 || (fraction == 0.5 && std::floor(half) != half)) {
        whole += 1.0; // exact: a value with a fractional part lies far below 2^53
    }
    if (!(whole >= static_cast<double>(INT_MIN) && whole <= static_cast<double>(INT_MAX))) {
        throw Failure(FailureKind::Overflow, "Overflow");
    }
    return static_cast<int>(whole);
}

int centredColumn(std::size_t length)
{
    return std::max(1, roundHalfEven((static_cast<double>(LineColumns) - static_cast<double>(length)) / 2.0 + 1.0));
}
