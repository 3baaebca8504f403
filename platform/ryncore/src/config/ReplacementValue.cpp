/*
 * Converts each kind of value to UTF-16 text once, at construction.
 */
#include "ryncore/config/ReplacementValue.h"

#include <string>

namespace ryncore::config {

ReplacementValue::ReplacementValue(const UTF16String& inText) : mText(inText), mHasValue(true) {}

// A null pointer gives an empty text but still sets mHasValue, as the other constructors do.
ReplacementValue::ReplacementValue(const char16_t* inText)
    : mText(inText == nullptr ? UTF16String() : UTF16String(inText)), mHasValue(true)
{
}

ReplacementValue::ReplacementValue(const char* inText)
    : mText(inText == nullptr ? UTF16String() : utility::UTF8to16(inText)), mHasValue(true)
{
}

ReplacementValue::ReplacementValue(std::int32_t inNumber)
    : mText(utility::AsciiToUTF16(std::to_string(inNumber))), mHasValue(true)
{
}

} // namespace ryncore::config
