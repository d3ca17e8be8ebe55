#include "worksheets/item_label.h"

#include "numbers/number_text.h"

std::string itemLabel(int item)
{
    // Item numbers are singles, so their number text is that of a single.
    return numberText(static_cast<float>(item)) + ")";
}
