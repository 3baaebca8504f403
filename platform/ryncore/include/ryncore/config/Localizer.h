#pragma once

#include "ryncore/Export.h"
#include "ryncore/config/ReplacementValue.h"
#include "ryncore/utility/UTFString.h"

#include <string_view>

namespace ryncore::config {

// Turns localisation keys ("$$$/area/Name=Default text") into the user's language. The
// base class knows no language: it answers each key's default text, the part after the
// first '='; a key without one gives no text.
class RYNCORE_API Localizer
{
public:
    virtual ~Localizer();

    // The process-wide localiser; null clears it. The caller keeps ownership.
    static void Set(Localizer* inLocalizer);
    static Localizer* Get();

    // The text of the key, empty when the key gives none.
    UTF16String Localize(const char* inKey) const;

    // The default text of a key, as the base class answers it. A key wrapped in one pair
    // of parentheses, as layouts store their texts, gives the text of the key inside.
    static UTF16String DefaultText(const char* inKey);
    // Appends the key's default text to ioText.
    static void AppendDefaultText(std::string_view inKey, UTF16String& ioText);

private:
    virtual UTF16String DoLocalize(const char* inKey) const;
};

// The key's text through the process-wide localiser (the default text when none is set),
// with the first "^1" to "^4" mark replaced by each non-empty value. The text is read once, so
// a mark inside a value is put in as it stands.
RYNCORE_API UTF16String LocalizeString(const char* inKey,
    const ReplacementValue& inValue1 = ReplacementValue(),
    const ReplacementValue& inValue2 = ReplacementValue(),
    const ReplacementValue& inValue3 = ReplacementValue(),
    const ReplacementValue& inValue4 = ReplacementValue());

} // namespace ryncore::config
