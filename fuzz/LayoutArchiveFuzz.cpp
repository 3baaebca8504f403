// Feeds arbitrary bytes to the UI-node layout builder, with the framework's own node classes
// registered. A broken layout may only end in a ryncore::Error, the id map left as it was.

#include "ryncore/config/Error.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize)
{
    // The framework's classes must be there to be fuzzed: a linker that drops the library
    // would leave only the platform's.
    static const bool sRegistered = rynui::ui::UI_NodeAdapterBase::Find("zyl::UIMultiTreeList") != nullptr
        && rynui::ui::UI_NodeAdapterBase::Find("zyl::UIShellTrackView") != nullptr;
    if (!sRegistered)
        std::abort();
    const auto* bytes = reinterpret_cast<const char*>(inData);
    std::map<ryncore::UTF8String, rynui::ui::UI_Node*> ids;
    try
    {
        rynui::ui::UI_NodeBuilder(std::string(bytes, bytes + inSize)).Build(nullptr, ids);
    }
    catch (const ryncore::Error&)
    {
        if (!ids.empty())
            std::abort();
    }
    return 0;
}
