#pragma once

#include "ryncore/config/Error.h"

#include <cstdint>

namespace ryncore::utility {

// The key and numbers of the error every failed checked cast throws.
inline constexpr const char* kInvalidTypeConversionKey =
    "$$$/ryn/utility/Error/InvalidTypeConversion=Invalid type conversion.";
inline constexpr std::int32_t kInvalidTypeConversionNumber1 = 105;
inline constexpr std::int32_t kInvalidTypeConversionNumber2 = 21;

// Throws the invalid-type-conversion error.
[[noreturn]] inline void ThrowInvalidTypeConversion()
{
    config::ThrowError(1, kInvalidTypeConversionKey, kInvalidTypeConversionNumber1,
        kInvalidTypeConversionNumber2, true);
}

// A run-time checked cast that never yields null: a null pointer, or one to an object that
// is not a To, throws the error with the given key and numbers (level 1).
template <class To, class From>
To* DynamicCastOrThrow(From* inPointer, const char* inKey = kInvalidTypeConversionKey,
    std::int32_t inNumber1 = kInvalidTypeConversionNumber1,
    std::int32_t inNumber2 = kInvalidTypeConversionNumber2)
{
    if (inPointer != nullptr)
    {
        if (To* result = dynamic_cast<To*>(inPointer))
            return result;
    }
    config::ThrowError(1, inKey, inNumber1, inNumber2, true);
}

} // namespace ryncore::utility
