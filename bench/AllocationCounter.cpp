#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t gAllocationCount = 0;

} // namespace

std::size_t benchsupport::AllocationCount()
{
    return gAllocationCount;
}

// The replacements stay out of line: inlined into a caller, malloc and free would look to
// the compiler like a mismatched pair with new and delete.
[[gnu::noinline]] void* operator new(std::size_t inSize)
{
    ++gAllocationCount;
    if (void* memory = std::malloc(inSize != 0 ? inSize : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* inMemory) noexcept
{
    std::free(inMemory);
}

[[gnu::noinline]] void operator delete(void* inMemory, std::size_t) noexcept
{
    std::free(inMemory);
}
