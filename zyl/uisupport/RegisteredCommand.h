#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zyl::uisupport {

// One command as the command registry knows it: its id, the name that key maps use, the
// display name and description the user sees (already localised) and whether it repeats.
// A plain value, copied field by field.
class ZYL_API RegisteredCommand
{
public:
    // Id 0 (no command), empty texts, not repeatable.
    RegisteredCommand();
    // A command without a display name.
    RegisteredCommand(std::int32_t inCommandID, const ryncore::UTF16String& inName,
        const ryncore::UTF16String& inDescription, bool inRepeatable);
    RegisteredCommand(std::int32_t inCommandID, ryncore::UTF16String inName, ryncore::UTF16String inDisplayName,
        ryncore::UTF16String inDescription, bool inRepeatable);
    RegisteredCommand(const RegisteredCommand&) = default;
    RegisteredCommand(RegisteredCommand&&) noexcept = default;
    RegisteredCommand& operator=(const RegisteredCommand&) = default;
    RegisteredCommand& operator=(RegisteredCommand&&) noexcept = default;
    virtual ~RegisteredCommand();

    std::int32_t GetCommandID() const { return mCommandID; }
    // The stable identifier by which key-map files name the command.
    ryncore::UTF16String GetName() const { return mTexts.substr(0, mDisplayNameAt); }
    ryncore::UTF16String GetDisplayName() const { return mTexts.substr(mDisplayNameAt, mDescriptionAt - mDisplayNameAt); }
    ryncore::UTF16String GetDescription() const { return mTexts.substr(mDescriptionAt); }
    // True when holding the command's key runs it as a hold command.
    bool GetRepeatable() const { return mRepeatable; }

private:
    friend class CommandRegistry; // files a document's commands by their names
    friend class CommandRegistryParseHandler; // makes them from their texts end to end

    // The texts already end to end: the name, then the display name from inDisplayNameAt,
    // then the description from inDescriptionAt.
    RegisteredCommand(std::int32_t inCommandID, ryncore::UTF16String inTexts, std::size_t inDisplayNameAt,
        std::size_t inDescriptionAt, bool inRepeatable);

    std::u16string_view NameView() const { return std::u16string_view(mTexts).substr(0, mDisplayNameAt); }

    std::int32_t mCommandID;
    // The name, display name and description end to end, in one allocation.
    ryncore::UTF16String mTexts;
    std::size_t mDisplayNameAt;
    std::size_t mDescriptionAt;
    bool mRepeatable;
};

} // namespace zyl::uisupport
