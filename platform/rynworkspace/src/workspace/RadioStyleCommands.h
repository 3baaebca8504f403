#pragma once

#include <cstdint>
#include <set>

namespace rynworkspace::workspace::detail {

// The commands whose check style is radio; set through rynworkspace::testing.
std::set<std::int32_t>& RadioStyleCommands();

} // namespace rynworkspace::workspace::detail
