#pragma once

#include "PropListValue.h"

namespace ryncore::proplist {

// Writes a list as property-list XML: one element a line, indented by one tab a level,
// CR LF line ends, no line end after the root's end tag.
class PropListWriter
{
public:
    // Without a list for what is left out, a key or value that XML cannot carry fails the
    // whole document; with one, its pair (or its item of an array) is left out and named
    // there: "key", "outer/inner", "key[2]".
    explicit PropListWriter(UTF8String& outText, std::vector<UTF8String>* outLeftOut = nullptr)
        : mOut(outText), mLeftOut(outLeftOut)
    {
    }

    // Appends the whole document. Throws ryncore::Error (kUnwritablePropList) for a key or
    // value that XML cannot carry, unless such entries are left out; the text is then
    // incomplete.
    void WriteDocument(const PropList& inList);

private:
    void WriteList(const PropList& inList, int inDepth, const UTF8String& inPath);
    void WriteValue(const detail::Value& inValue, const UTF8String& inKey, const UTF8String& inPath, int inDepth);
    template <class T>
    void WriteArray(const std::vector<T>& inItems, const UTF8String& inKey, const UTF8String& inPath, int inDepth);
    // Leaves the entry out, or throws when nothing may be left out.
    void Unwritable(const UTF8String& inKey, const UTF8String& inPath);
    void WriteItem(std::int32_t inValue, int inDepth);
    void WriteItem(std::uint32_t inValue, int inDepth);
    void WriteItem(float inValue, int inDepth);
    void WriteItem(bool inValue, int inDepth);
    void WriteItem(const UTF16String& inValue, int inDepth);
    void WriteItem(const UTF8String& inValue, int inDepth);

    void Line(int inDepth, const char* inMarkup);
    // One element on its line, the text escaped; the caller has checked the text.
    void Element(int inDepth, const char* inStartTag, const UTF8String& inText, const char* inEndTag);
    void Indent(int inDepth);

    UTF8String& mOut;
    std::vector<UTF8String>* mLeftOut;
};

} // namespace ryncore::proplist
