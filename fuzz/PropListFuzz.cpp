// Feeds arbitrary bytes to the property-list reader, as a preferences file would reach it.
// A broken document may only end in a ryncore::Error; whatever reads must write a document
// that reads back and writes the same bytes again.

#include "ryncore/config/Error.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize)
{
    using ryncore::proplist::PropList;
    namespace utils = ryncore::proplist::utils;
    const auto* bytes = reinterpret_cast<const char*>(inData);
    PropList list;
    try
    {
        utils::ReadPropListFromBuffer(std::string(bytes, bytes + inSize), list);
    }
    catch (const ryncore::Error&)
    {
        return 0;
    }
    std::string written;
    std::string again;
    try
    {
        utils::WritePropListToBuffer(list, written);
        PropList reread;
        utils::ReadPropListFromBuffer(written, reread);
        utils::WritePropListToBuffer(reread, again);
    }
    catch (const ryncore::Error&)
    {
        std::abort();
    }
    if (again != written)
        std::abort();
    return 0;
}
