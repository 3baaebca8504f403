#include "zyl/sharedui/ShortcutSets.h"

#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/Error.h"
#include "ryncore/filesupport/OPlatformByteStream.h"
#include "ryncore/proplist/PropListXML.h"
#include "ryncore/utility/UTFString.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zyl::sharedui {

using ryncore::UTF16String;
using ryncore::filesupport::Dir;
using ryncore::filesupport::File;

namespace {

constexpr const char16_t* kFolderName = u"Shortcuts";
constexpr const char16_t* kExtension = u".xml";
constexpr const char* kInvalidNameKey =
    "$$$/zyl/sharedui/ShortcutSets/InvalidName=\"^1\" cannot be the name of a shortcut set.";

bool IsReservedCharacter(char16_t inCharacter)
{
    return inCharacter < 0x20 || std::u16string_view(u"/\\<>:\"|?*").find(inCharacter) != std::u16string_view::npos;
}

char16_t AsciiUpper(char16_t inCharacter)
{
    return inCharacter >= u'a' && inCharacter <= u'z' ? static_cast<char16_t>(inCharacter - u'a' + u'A') : inCharacter;
}

// Windows opens a device for these names, whatever follows a dot.
bool IsDeviceName(const UTF16String& inName)
{
    UTF16String stem = inName.substr(0, inName.find(u'.'));
    while (!stem.empty() && stem.back() == u' ')
        stem.pop_back();
    std::transform(stem.begin(), stem.end(), stem.begin(), AsciiUpper);
    static const std::array<const char16_t*, 7> kPlain = {
        u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$", u"CLOCK$"};
    if (std::find(kPlain.begin(), kPlain.end(), stem) != kPlain.end())
        return true;
    // Windows counts the superscript digits as port numbers too.
    return stem.size() == 4 && (stem.compare(0, 3, u"COM") == 0 || stem.compare(0, 3, u"LPT") == 0)
        && ((stem[3] >= u'1' && stem[3] <= u'9')
            || std::u16string_view(u"\u00B9\u00B2\u00B3").find(stem[3]) != std::u16string_view::npos);
}

// The sets' folder in the preferences, which may not exist yet.
Dir SetsFolder()
{
    return Dir(Dir::PrefDir(), kFolderName);
}

} // namespace

Dir ShortcutSets::GetFolder()
{
    const Dir folder = SetsFolder();
    if (!folder.Exists())
        folder.Create();
    return folder;
}

std::vector<ShortcutSets::Entry> ShortcutSets::List()
{
    const Dir folder = SetsFolder();
    std::vector<Entry> sets;
    try
    {
        GetFolder();
    }
    catch (const ryncore::Error&)
    {
        // No set lives in a folder that cannot be made; saving one says why.
        return sets;
    }
    for (auto file = folder.BeginFiles(true); file != folder.EndFiles(); ++file)
    {
        const File entry(*file);
        if (entry.GetExtension(true) == kExtension)
            sets.push_back({entry.GetName(), entry.GetTitle()});
    }
    return sets;
}

bool ShortcutSets::IsValidName(const UTF16String& inName)
{
    // Windows drops a name's trailing dots and spaces, so such a name is not the one saved.
    if (inName.empty() || inName.back() == u'.' || inName.back() == u' ')
        return false;
    // The host keeps the current set's name in its preferences, so XML must carry it.
    return std::none_of(inName.begin(), inName.end(), IsReservedCharacter) && !IsDeviceName(inName)
        && ryncore::proplist::utils::CanWriteText(inName)
        && ryncore::filesupport::OPlatformByteStream::CanHoldName(inName + kExtension);
}

File ShortcutSets::GetFile(const UTF16String& inName)
{
    if (!IsValidName(inName))
        ryncore::config::ThrowError(1, kInvalidNameKey, kShortcutSetErrorNumber, kInvalidShortcutSetName, false, inName);
    return File(GetFolder(), inName + kExtension);
}

// Asks without making the folder, which may not be possible.
bool ShortcutSets::Exists(const UTF16String& inName)
{
    return IsValidName(inName) && File(SetsFolder(), inName + kExtension).Exists();
}

void ShortcutSets::Save(const UTF16String& inName)
{
    uisupport::KeyCommandManager::Get().SaveKeyMappings(GetFile(inName));
}

void ShortcutSets::Load(const UTF16String& inName)
{
    uisupport::KeyCommandManager::Get().LoadKeyMappings(GetFile(inName));
}

bool ShortcutSets::Delete(const UTF16String& inName)
{
    if (!Exists(inName))
        return false;
    GetFile(inName).Delete();
    return true;
}

} // namespace zyl::sharedui
