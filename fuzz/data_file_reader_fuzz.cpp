// Fuzzes the whole data file reader on arbitrary bytes: the read always ends, nothing escapes
// but a Failure, a file without the signature changes nothing, and a file that reads whole is
// written back into one within the readers' bound that reads as the same figures.

#include "failure/failure.h"
#include "files/file_channel.h"
#include "formats/data_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Texts come back exactly; an amount within the 16-digit rounding of its number text.
bool sameWithinRounding(const Workspace& a, const Workspace& b)
{
    if (a.statementDate != b.statementDate || a.accountName != b.accountName)
        return false;
    for (int slot = 1; slot <= Slot::LastStored; ++slot) {
        const ItemSlot& x = a.items[slot];
        const ItemSlot& y = b.items[slot];
        const double allowed = std::fmax(std::fabs(x.amount) * 1e-15, std::numeric_limits<double>::denorm_min());
        if (x.text != y.text || std::fabs(x.amount - y.amount) > allowed)
            return false;
    }
    return true;
}

void writtenReadsBack(const Workspace& loaded)
{
    const std::string written = dataFileText(loaded);
    require(written.size() <= FileChannel::ReadLimit); // a larger file would be refused unread
    std::istringstream file(written);
    Workspace again;
    try {
        require(readDataFile(file, again));
    } catch (const Failure&) {
        require(false); // whatever was written must load, the largest amounts included
    }
    require(sameWithinRounding(loaded, again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    Workspace loaded;
    try {
        if (!readDataFile(file, loaded)) {
            require(sameFigures(loaded, Workspace{}));
            return 0;
        }
    } catch (const Failure&) {
        return 0; // a file cut short or an amount beyond a double: the load is refused
    }
    for (int slot = 1; slot <= Slot::LastStored; ++slot)
        require(std::isfinite(loaded.items[slot].amount));
    writtenReadsBack(loaded);
    return 0;
}
