#pragma once

#include "ryncore/Export.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ryncore {

// User-visible text, file paths and command names: UTF-16 code units.
using UTF16String = std::u16string;
// Node ids, property keys, XML buffers: UTF-8.
using UTF8String = std::string;

namespace utility {

// Widens 7-bit ASCII; bytes above 0x7F become U+FFFD.
RYNCORE_API UTF16String AsciiToUTF16(const char* inText);
RYNCORE_API UTF16String AsciiToUTF16(const std::string& inText);

// Converts between the two encodings; malformed sequences become U+FFFD.
RYNCORE_API UTF8String UTF16to8(const UTF16String& inText);
RYNCORE_API UTF16String UTF8to16(const UTF8String& inText);
// Appends the UTF-8 text converted, as UTF8to16 converts it, without a string of its own.
RYNCORE_API void AppendUTF8to16(std::string_view inText, UTF16String& ioOut);

// The number in decimal digits, with a leading '-' when it is negative.
RYNCORE_API UTF16String NumberToString(std::int64_t inNumber);

} // namespace utility
} // namespace ryncore
