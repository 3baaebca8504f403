#pragma once

#include "PropListValue.h"

namespace ryncore::proplist {

// Writes a list as property-list XML: one element a line, indented by one tab a level,
// CR LF line ends, no line end after the root's end tag.
class PropListWriter
{
public:
    explicit PropListWriter(UTF8String& outText) : mOut(outText) {}

    // Appends the whole document. Throws ryncore::Error (kUnwritablePropList) for a key or
    // value that XML cannot carry; the text is then incomplete.
    void WriteDocument(const PropList& inList);

private:
    void WriteList(const PropList& inList, int inDepth);
    void WriteValue(const detail::Value& inValue, const UTF8String& inKey, int inDepth);
    template <class T>
    void WriteArray(const std::vector<T>& inItems, const UTF8String& inKey, int inDepth);
    void WriteItem(std::int32_t inValue, const UTF8String& inKey, int inDepth);
    void WriteItem(std::uint32_t inValue, const UTF8String& inKey, int inDepth);
    void WriteItem(float inValue, const UTF8String& inKey, int inDepth);
    void WriteItem(bool inValue, const UTF8String& inKey, int inDepth);
    void WriteItem(const UTF16String& inValue, const UTF8String& inKey, int inDepth);
    void WriteItem(const UTF8String& inValue, const UTF8String& inKey, int inDepth);

    void Line(int inDepth, const char* inMarkup);
    // One element on its line, the text escaped; the caller has checked the text.
    void Element(int inDepth, const char* inStartTag, const UTF8String& inText, const char* inEndTag);
    void Indent(int inDepth);

    UTF8String& mOut;
};

} // namespace ryncore::proplist
