#pragma once

#include <cstddef>

namespace benchsupport {

// How many times the program's global operator new has run so far; every benchmark
// program links the counting replacement.
std::size_t AllocationCount();

} // namespace benchsupport
