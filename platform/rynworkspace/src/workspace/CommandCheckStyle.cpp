#include "rynworkspace/workspace/CommandCheckStyle.h"

#include "RadioStyleCommands.h"

namespace rynworkspace::workspace {

namespace detail {

std::set<std::int32_t>& RadioStyleCommands()
{
    static std::set<std::int32_t> sCommands;
    return sCommands;
}

} // namespace detail

bool IsCommandCheckStyleRadio(std::int32_t inCommandID)
{
    return detail::RadioStyleCommands().count(inCommandID) != 0;
}

} // namespace rynworkspace::workspace
