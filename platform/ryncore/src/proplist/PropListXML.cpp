/*
 * Loads and saves property lists as XML, in files or in memory. Loading gives the parser from
 * xml::GetParser a PropListReader made over the caller's list. Saving builds the whole text in
 * memory before a file is opened, so a list that XML cannot carry throws while the old file is
 * still whole. LoadPropListKeepingDamage turns a failed read into a report and an answer to
 * whether the path may be written again.
 */
#include "ryncore/proplist/PropListXML.h"

#include "PropListReader.h"
#include "PropListWriter.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/ErrorManager.h"
#include "ryncore/debug/Trace.h"
#include "ryncore/filesupport/FileErrors.h"
#include "ryncore/filesupport/OPlatformByteStream.h"

#include <exception>

namespace ryncore::proplist::utils {

namespace {

// In both messages ^1 is the file and ^3 the read error; ^2 is the new path here, but the reason
// setting aside failed in the next.
constexpr const char* kSetAsideKey = "$$$/ryn/proplist/Error/DamagedSetAside=The file ^1 cannot be read (^3), so "
                                     "it was kept as ^2 and what could not be read of it is missing.";
constexpr const char* kKeptKey = "$$$/ryn/proplist/Error/DamagedKept=The file ^1 cannot be read (^3) and cannot be "
                                 "set aside (^2), so it will not be written.";

void WriteFile(const UTF16String& inFullPath, const UTF8String& inText)
{
    filesupport::OPlatformByteStream stream{filesupport::File(inFullPath)};
    stream.WriteBlock(inText.data(), inText.size());
    stream.Close();
}

// Throws the error only to catch it at once, which yields an Error object for ReportError and lets
// the caller carry on.
void Report(const char* inKey, std::int32_t inKind, const UTF16String& inPath, const config::ReplacementValue& inOther,
    const std::exception& inReadError)
{
    try
    {
        config::ThrowError(1, inKey, kPropListErrorNumber, inKind, false, inPath, inOther, inReadError.what());
    }
    catch (const Error& error)
    {
        config::ReportError(error);
    }
}

} // namespace

void LoadPropList(const UTF16String& inFullPath, PropList& outList)
{
    PropListReader reader(outList, inFullPath);
    xml::GetParser(reader)->ParseFile(inFullPath);
}

void ReadPropListFromBuffer(const UTF8String& inBuffer, PropList& outList)
{
    PropListReader reader(outList, UTF16String());
    xml::GetParser(reader)->ParseBuffer(inBuffer);
}

void SavePropList(const UTF16String& inFullPath, const PropList& inList)
{
    UTF8String text;
    WritePropListToBuffer(inList, text);
    WriteFile(inFullPath, text);
}

// The result names the entries that were left out; it is empty when the whole list was written.
std::vector<UTF8String> SavePropListLeavingOut(const UTF16String& inFullPath, const PropList& inList)
{
    UTF8String text;
    std::vector<UTF8String> leftOut;
    PropListWriter(text, &leftOut).WriteDocument(inList);
    WriteFile(inFullPath, text);
    return leftOut;
}

// False means the damaged file is still at its path, so saving there would destroy it. A missing
// file is no damage: the result is true and outList stays as it was.
bool LoadPropListKeepingDamage(const UTF16String& inFullPath, PropList& outList)
{
    const filesupport::File file(inFullPath);
    try
    {
        if (file.Exists())
            LoadPropList(inFullPath, outList);
        return true;
    }
    catch (const std::exception& readError)
    {
        debug::Trace("LoadPropListKeepingDamage: " + std::string(readError.what()));
        try
        {
            const filesupport::File aside = file.SetAside();
            Report(kSetAsideKey, kDamagedPropListSetAside, inFullPath, aside.FullPath(), readError);
            return true;
        }
        catch (const std::exception& asideError)
        {
            // An error without a file reason is reported by its what() text instead.
            const UTF16String reason = filesupport::FileErrorReason(asideError);
            Report(kKeptKey, kDamagedPropListKept, inFullPath,
                reason.empty() ? config::ReplacementValue(asideError.what()) : config::ReplacementValue(reason), readError);
            return false;
        }
    }
}

void WritePropListToBuffer(const PropList& inList, UTF8String& outBuffer)
{
    // Written aside and swapped in, so outBuffer keeps its old content when the writer throws.
    UTF8String text;
    PropListWriter(text).WriteDocument(inList);
    outBuffer.swap(text);
}

} // namespace ryncore::proplist::utils
