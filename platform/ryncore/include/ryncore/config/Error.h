#pragma once

#include "ryncore/Export.h"
#include "ryncore/config/ReplacementValue.h"
#include "ryncore/utility/UTFString.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>

namespace ryncore {

// The one error the core library throws: an error level, a localisation key, two
// numbers that identify the failure, a flag and up to four values for the key's marks.
class RYNCORE_API Error : public std::exception
{
public:
    using Values = std::array<config::ReplacementValue, 4>;

    Error(std::int32_t inLevel, std::string inKey, std::int32_t inNumber1,
        std::int32_t inNumber2, bool inFlag, Values inValues);

    std::int32_t GetLevel() const { return mLevel; }
    const std::string& GetKey() const { return mKey; }
    std::int32_t GetNumber1() const { return mNumber1; }
    std::int32_t GetNumber2() const { return mNumber2; }
    bool GetFlag() const { return mFlag; }
    const Values& GetValues() const { return mValues; }

    // The localised key with the values put in.
    UTF16String GetText() const;
    // The same text in UTF-8, fixed when the error is made.
    const char* what() const noexcept override;

private:
    std::int32_t mLevel;
    std::string mKey;
    std::int32_t mNumber1;
    std::int32_t mNumber2;
    bool mFlag;
    Values mValues;
    std::string mWhat;
};

namespace config {

// Throws ryncore::Error with these fields; never returns.
[[noreturn]] RYNCORE_API void ThrowError(std::int32_t inLevel, const char* inKey,
    std::int32_t inNumber1, std::int32_t inNumber2, bool inFlag,
    const ReplacementValue& inValue1 = ReplacementValue(),
    const ReplacementValue& inValue2 = ReplacementValue(),
    const ReplacementValue& inValue3 = ReplacementValue(),
    const ReplacementValue& inValue4 = ReplacementValue());

} // namespace config
} // namespace ryncore
