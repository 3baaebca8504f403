#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace ryncore::config {

// A value put into a localised text at one of its "^1" to "^4" marks; a default-made
// value is empty and leaves its mark alone.
class RYNCORE_API ReplacementValue
{
public:
    ReplacementValue() = default;
    ReplacementValue(const UTF16String& inText);
    ReplacementValue(const char16_t* inText);
    // UTF-8 text.
    ReplacementValue(const char* inText);
    ReplacementValue(std::int32_t inNumber);

    bool IsEmpty() const { return !mHasValue; }
    const UTF16String& GetText() const { return mText; }

private:
    UTF16String mText;
    bool mHasValue = false;
};

} // namespace ryncore::config
