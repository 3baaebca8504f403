/*
 * Builds the core library's exception from a text key, numbers and values, and throws it.
 */
#include "ryncore/config/Error.h"

#include "ryncore/config/Localizer.h"

#include <utility>

namespace ryncore {

// mWhat comes from GetText, which reads mKey and mValues, so the class must declare those two
// ahead of mWhat.
Error::Error(std::int32_t inLevel, std::string inKey, std::int32_t inNumber1,
    std::int32_t inNumber2, bool inFlag, Values inValues)
    : mLevel(inLevel), mKey(std::move(inKey)), mNumber1(inNumber1), mNumber2(inNumber2),
      mFlag(inFlag), mValues(std::move(inValues)), mWhat(utility::UTF16to8(GetText()))
{
}

// Localizes anew on each call, whereas what() keeps the text made at construction.
UTF16String Error::GetText() const
{
    return config::LocalizeString(mKey.c_str(), mValues[0], mValues[1], mValues[2], mValues[3]);
}

const char* Error::what() const noexcept
{
    return mWhat.c_str();
}

namespace config {

void ThrowError(std::int32_t inLevel, const char* inKey, std::int32_t inNumber1,
    std::int32_t inNumber2, bool inFlag, const ReplacementValue& inValue1,
    const ReplacementValue& inValue2, const ReplacementValue& inValue3,
    const ReplacementValue& inValue4)
{
    // A std::string must not be built from a null pointer, so a null key becomes an empty one.
    throw Error(inLevel, inKey == nullptr ? std::string() : std::string(inKey), inNumber1,
        inNumber2, inFlag, {inValue1, inValue2, inValue3, inValue4});
}

} // namespace config
} // namespace ryncore
