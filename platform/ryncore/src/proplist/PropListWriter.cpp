#include "PropListWriter.h"

#include "ryncore/config/Error.h"
#include "ryncore/proplist/PropListXML.h"

#include <charconv>
#include <type_traits>

namespace ryncore::proplist {

namespace {

constexpr const char* kUnwritableKey =
    "$$$/ryn/proplist/Error/Unwritable=The property list cannot be written: the entry ^1 holds a character that XML cannot carry.";
constexpr const char* kEol = "\r\n";

void AppendEscaped(UTF8String& ioOut, const UTF8String& inText)
{
    for (const char c : inText)
    {
        switch (c)
        {
            case '&': ioOut += "&amp;"; break;
            case '<': ioOut += "&lt;"; break;
            case '>': ioOut += "&gt;"; break;
            case '\'': ioOut += "&apos;"; break;
            case '"': ioOut += "&quot;"; break;
            case '\r': ioOut += "&#13;"; break; // a raw one would read back as a line feed
            default: ioOut += c; break;
        }
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
UTF8String NumberText(T inValue)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, inValue);
    return UTF8String(buffer, result.ptr);
}

[[noreturn]] void ThrowUnwritable(const UTF8String& inKey)
{
    config::ThrowError(1, kUnwritableKey, utils::kPropListErrorNumber, utils::kUnwritablePropList, false,
        ("'" + inKey + "'").c_str());
}

const char* StartTag(std::int32_t) { return "<int type='signed' size='32'>"; }
const char* StartTag(std::uint32_t) { return "<int type='unsigned' size='32'>"; }
const char* StartTag(float) { return "<float>"; }
const char* StartTag(const UTF16String&) { return "<ustring>"; }
const char* StartTag(const UTF8String&) { return "<string>"; }

// The empty element that names an array's item type.
const char* TypeTag(std::int32_t) { return "<int type='signed' size='32'/>"; }
const char* TypeTag(std::uint32_t) { return "<int type='unsigned' size='32'/>"; }
const char* TypeTag(float) { return "<float/>"; }
const char* TypeTag(bool) { return "<true/>"; }
const char* TypeTag(const UTF16String&) { return "<ustring/>"; }
const char* TypeTag(const UTF8String&) { return "<string/>"; }

} // namespace

void PropListWriter::WriteDocument(const PropList& inList)
{
    mOut += "<?xml version='1.0'?>";
    mOut += kEol;
    Line(0, "<prop.map version='4'>");
    WriteList(inList, 1);
    mOut += "</prop.map>";
}

void PropListWriter::WriteList(const PropList& inList, int inDepth)
{
    Line(inDepth, "<prop.list>");
    for (const auto& entry : detail::PropListAccess::Entries(inList))
    {
        Line(inDepth + 1, "<prop.pair>");
        if (!utils::CanWriteText(entry.key))
            ThrowUnwritable(entry.key);
        Element(inDepth + 2, "<key>", entry.key, "</key>");
        WriteValue(entry.value, entry.key, inDepth + 2);
        Line(inDepth + 1, "</prop.pair>");
    }
    Line(inDepth, "</prop.list>");
}

void PropListWriter::WriteValue(const detail::Value& inValue, const UTF8String& inKey, int inDepth)
{
    std::visit(
        [&](const auto& inContent) {
            using T = std::decay_t<decltype(inContent)>;
            if constexpr (std::is_same_v<T, detail::SubList>)
                WriteList(inContent.Get(), inDepth);
            else if constexpr (IsVector<T>::value)
                WriteArray(inContent, inKey, inDepth);
            else
                WriteItem(inContent, inKey, inDepth);
        },
        inValue);
}

template <class T>
void PropListWriter::WriteArray(const std::vector<T>& inItems, const UTF8String& inKey, int inDepth)
{
    Line(inDepth, "<array>");
    Line(inDepth + 1, "<array.type>");
    Line(inDepth + 2, TypeTag(T()));
    Line(inDepth + 1, "</array.type>");
    for (std::size_t i = 0; i < inItems.size(); ++i)
        WriteItem(static_cast<const T&>(inItems[i]), inKey, inDepth + 1);
    Line(inDepth, "</array>");
}

void PropListWriter::WriteItem(std::int32_t inValue, const UTF8String&, int inDepth)
{
    Element(inDepth, StartTag(inValue), NumberText(inValue), "</int>");
}

void PropListWriter::WriteItem(std::uint32_t inValue, const UTF8String&, int inDepth)
{
    Element(inDepth, StartTag(inValue), NumberText(inValue), "</int>");
}

void PropListWriter::WriteItem(float inValue, const UTF8String&, int inDepth)
{
    Element(inDepth, StartTag(inValue), NumberText(inValue), "</float>");
}

void PropListWriter::WriteItem(bool inValue, const UTF8String&, int inDepth)
{
    Line(inDepth, inValue ? "<true/>" : "<false/>");
}

void PropListWriter::WriteItem(const UTF16String& inValue, const UTF8String& inKey, int inDepth)
{
    if (!utils::CanWriteText(inValue))
        ThrowUnwritable(inKey);
    Element(inDepth, StartTag(inValue), utility::UTF16to8(inValue), "</ustring>");
}

void PropListWriter::WriteItem(const UTF8String& inValue, const UTF8String& inKey, int inDepth)
{
    if (!utils::CanWriteText(inValue))
        ThrowUnwritable(inKey);
    Element(inDepth, StartTag(inValue), inValue, "</string>");
}

void PropListWriter::Line(int inDepth, const char* inMarkup)
{
    Indent(inDepth);
    mOut += inMarkup;
    mOut += kEol;
}

void PropListWriter::Element(int inDepth, const char* inStartTag, const UTF8String& inText, const char* inEndTag)
{
    Indent(inDepth);
    mOut += inStartTag;
    AppendEscaped(mOut, inText);
    mOut += inEndTag;
    mOut += kEol;
}

void PropListWriter::Indent(int inDepth)
{
    mOut.append(static_cast<std::size_t>(inDepth), '\t');
}

namespace utils {

// Tab, line feed, carriage return and the rest of the Unicode planes but U+FFFE and
// U+FFFF; a surrogate only as half of a pair.
bool CanWriteText(const UTF16String& inText)
{
    for (std::size_t i = 0; i < inText.size(); ++i)
    {
        const char16_t unit = inText[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < inText.size() && inText[i + 1] >= 0xDC00 && inText[i + 1] <= 0xDFFF)
            ++i;
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            return false;
        else if ((unit < 0x20 && unit != 0x09 && unit != 0x0A && unit != 0x0D) || unit == 0xFFFE || unit == 0xFFFF)
            return false;
    }
    return true;
}

// Well-formed UTF-8 that is XML text.
bool CanWriteText(const UTF8String& inText)
{
    const UTF16String wide = utility::UTF8to16(inText);
    return utility::UTF16to8(wide) == inText && CanWriteText(wide);
}

} // namespace utils

} // namespace ryncore::proplist
