#pragma once

#include <atomic>
#include <cstdint>

namespace ryncore::utility {

// A signed 32-bit value that any thread may step up or down; each step is one locked
// atomic operation and reports the value it produced.
class InterlockedCounter
{
public:
    explicit InterlockedCounter(std::int32_t inValue = 0) noexcept : mValue(inValue) {}

    InterlockedCounter(const InterlockedCounter&) = delete;
    InterlockedCounter& operator=(const InterlockedCounter&) = delete;

    // Adds 1 and returns the new value.
    std::int32_t Increment() noexcept { return mValue.fetch_add(1) + 1; }

    // Subtracts 1 and returns the new value. Callers decide on this result, never on a
    // later Get(), which another thread may already have changed.
    std::int32_t Decrement() noexcept { return mValue.fetch_sub(1) - 1; }

    // The current value; a snapshot only.
    std::int32_t Get() const noexcept { return mValue.load(); }

private:
    std::atomic<std::int32_t> mValue;
};

} // namespace ryncore::utility
