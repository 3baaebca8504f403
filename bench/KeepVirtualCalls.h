#pragma once

// Marks a baseline's function whose calls through virtual functions must stay real virtual
// calls: the compiler sees every class of a benchmark's file and would otherwise call them
// directly, which the framework's own calls across the library never are.
#if defined(__GNUC__) && !defined(__clang__)
#define BENCH_KEEP_VIRTUAL_CALLS __attribute__((optimize("no-devirtualize", "no-devirtualize-speculatively")))
#else
#define BENCH_KEEP_VIRTUAL_CALLS
#endif
