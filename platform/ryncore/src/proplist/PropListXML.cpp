#include "ryncore/proplist/PropListXML.h"

#include "PropListReader.h"
#include "PropListWriter.h"

#include "ryncore/filesupport/OPlatformByteStream.h"

namespace ryncore::proplist::utils {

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
    filesupport::OPlatformByteStream stream{filesupport::File(inFullPath)};
    stream.WriteBlock(text.data(), text.size());
    stream.Close();
}

void WritePropListToBuffer(const PropList& inList, UTF8String& outBuffer)
{
    UTF8String text;
    PropListWriter(text).WriteDocument(inList);
    outBuffer.swap(text);
}

} // namespace ryncore::proplist::utils
