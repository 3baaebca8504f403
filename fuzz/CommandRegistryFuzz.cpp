// Feeds arbitrary bytes to the command-registry reader. A broken document may only end in
// the parser's documented error; whatever loads must keep the registry's invariants.

#include "zyl/uisupport/CommandRegistry.h"

#include "ryncore/config/Error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using zyl::uisupport::CommandRegistry;

// Every command is filed under its own id, never under 0 (no command), and its name finds
// a registered command.
void CheckInvariants(const CommandRegistry& inRegistry)
{
    for (auto at = inRegistry.RegistryBegin(); at != inRegistry.RegistryEnd(); ++at)
    {
        if (at->first == 0 || at->second.GetCommandID() != at->first)
            std::abort();
        const std::int32_t byName = inRegistry.CommandIDForName(at->second.GetName());
        if (inRegistry.FindCommandByID(byName) == inRegistry.RegistryEnd())
            std::abort();
    }
}

bool IsEmpty(const CommandRegistry& inRegistry)
{
    return inRegistry.RegistryBegin() == inRegistry.RegistryEnd();
}

// Registered in code before each load, which must drop it. XML cannot hold U+0001, so no
// document brings the name back.
constexpr const char16_t* kEarlierName = u"\u0001earlier";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize)
{
    CommandRegistry& registry = CommandRegistry::Get();
    registry.RegisterCommand(1, kEarlierName, u"", false);
    const auto* bytes = reinterpret_cast<const char*>(inData);
    try
    {
        registry.LoadFromBuffer(std::string(bytes, bytes + inSize));
    }
    catch (const ryncore::Error&)
    {
        if (!IsEmpty(registry))
            std::abort();
        return 0;
    }
    if (registry.CommandIDForName(kEarlierName) != 0)
        std::abort();
    CheckInvariants(registry);
    return 0;
}
