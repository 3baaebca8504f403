/*
 * Writes a property list as indented XML into mOut, in the form that PropListReader reads.
 * WriteDocument puts the root element around WriteList, which writes each entry as a pair and
 * hands its value to WriteValue; a nested list leads back to WriteList, one call per level. Text
 * that XML cannot carry is found before its element is written and goes to Unwritable, which
 * throws when mLeftOut is null and otherwise records the path there, so that writing goes on
 * without it.
 */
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

// Going byte by byte suits UTF-8: every byte of a character outside ASCII is 0x80 or above and so
// equals none of the characters replaced here.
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
    // Gives the shortest digits that read back as the same value, whatever the locale: 0.1f
    // becomes "0.1". to_chars writes no terminator, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, inValue);
    return UTF8String(buffer, result.ptr);
}

[[noreturn]] void ThrowUnwritable(const UTF8String& inKey)
{
    config::ThrowError(1, kUnwritableKey, utils::kPropListErrorNumber, utils::kUnwritablePropList, false,
        ("'" + inKey + "'").c_str());
}

template <class T>
bool CanWriteItem(const T& inItem)
{
    // Numbers and flags can always be written. An array or a nested list also answers true here,
    // as its contents are judged when they are written.
    if constexpr (std::is_same_v<T, UTF16String> || std::is_same_v<T, UTF8String>)
        return utils::CanWriteText(inItem);
    else
        return true;
}

// Whether a value that is no array or list can be written; arrays and lists are checked
// item by item.
bool CanWriteScalar(const detail::Value& inValue)
{
    return std::visit([](const auto& inContent) { return CanWriteItem(inContent); }, inValue);
}

// The attributes must be ones that PropListReader::IntegerKind accepts, or the output could not be
// read back. A flag has no overload, since its element name is its value.
const char* StartTag(std::int32_t) { return "<int type='signed' size='32'>"; }
const char* StartTag(std::uint32_t) { return "<int type='unsigned' size='32'>"; }
const char* StartTag(float) { return "<float>"; }
const char* StartTag(const UTF16String&) { return "<ustring>"; }
const char* StartTag(const UTF8String&) { return "<string>"; }

// The empty element that names an array's item type.
const char* TypeTag(std::int32_t) { return "<int type='signed' size='32'/>"; }
const char* TypeTag(std::uint32_t) { return "<int type='unsigned' size='32'/>"; }
const char* TypeTag(float) { return "<float/>"; }
// Names flags in general: the reader takes either flag element as the same kind.
const char* TypeTag(bool) { return "<true/>"; }
const char* TypeTag(const UTF16String&) { return "<ustring/>"; }
const char* TypeTag(const UTF8String&) { return "<string/>"; }

} // namespace

void PropListWriter::WriteDocument(const PropList& inList)
{
    mOut += "<?xml version='1.0'?>";
    mOut += kEol;
    Line(0, "<prop.map version='4'>");
    // With an empty path the top entries are named by their key alone, and those below them as
    // "a/b".
    WriteList(inList, 1, UTF8String());
    mOut += "</prop.map>";
}

void PropListWriter::WriteList(const PropList& inList, int inDepth, const UTF8String& inPath)
{
    Line(inDepth, "<prop.list>");
    for (const auto& entry : detail::PropListAccess::Entries(inList))
    {
        // Only a write that leaves entries out names them by their paths.
        const UTF8String path =
            mLeftOut == nullptr ? UTF8String() : inPath.empty() ? entry.key : inPath + "/" + entry.key;
        // Judged before the pair's start tag is written, so that an entry left out leaves no half
        // pair behind. A nested list whose key cannot be written is left out whole, and only its
        // own path is recorded.
        if (!utils::CanWriteText(entry.key) || !CanWriteScalar(entry.value))
        {
            Unwritable(entry.key, path);
            // Reached only when the paths are collected, as Unwritable throws otherwise.
            continue;
        }
        Line(inDepth + 1, "<prop.pair>");
        Element(inDepth + 2, "<key>", entry.key, "</key>");
        WriteValue(entry.value, entry.key, path, inDepth + 2);
        Line(inDepth + 1, "</prop.pair>");
    }
    Line(inDepth, "</prop.list>");
}

void PropListWriter::WriteValue(
    const detail::Value& inValue, const UTF8String& inKey, const UTF8String& inPath, int inDepth)
{
    // The type held picks the branch at compile time, and for a single value also the overload of
    // WriteItem.
    std::visit(
        [&](const auto& inContent) {
            using T = std::decay_t<decltype(inContent)>;
            if constexpr (std::is_same_v<T, detail::SubList>)
                WriteList(inContent.Get(), inDepth, inPath);
            else if constexpr (IsVector<T>::value)
                WriteArray(inContent, inKey, inPath, inDepth);
            else
                WriteItem(inContent, inDepth);
        },
        inValue);
}

template <class T>
void PropListWriter::WriteArray(
    const std::vector<T>& inItems, const UTF8String& inKey, const UTF8String& inPath, int inDepth)
{
    Line(inDepth, "<array>");
    Line(inDepth + 1, "<array.type>");
    // Stands before the items because the reader refuses an item that comes before the type. It is
    // written for an empty array too, whose item type would otherwise be lost.
    Line(inDepth + 2, TypeTag(T()));
    Line(inDepth + 1, "</array.type>");
    for (std::size_t i = 0; i < inItems.size(); ++i)
    {
        // A const std::vector<bool> yields a bool by value here, not a reference into the vector;
        // the const reference keeps that bool alive for the loop body.
        const T& item = inItems[i];
        // An item left out is named by its index in the given array, such as "a/b[2]"; the items
        // after it are written without a gap.
        if (CanWriteItem(item))
            WriteItem(item, inDepth + 1);
        else
            Unwritable(inKey, inPath + "[" + NumberText(i) + "]");
    }
    Line(inDepth, "</array>");
}

void PropListWriter::Unwritable(const UTF8String& inKey, const UTF8String& inPath)
{
    // ThrowUnwritable does not return, so the null pointer is never used below.
    if (mLeftOut == nullptr)
        ThrowUnwritable(inKey);
    mLeftOut->push_back(inPath);
}

void PropListWriter::WriteItem(std::int32_t inValue, int inDepth)
{
    Element(inDepth, StartTag(inValue), NumberText(inValue), "</int>");
}

void PropListWriter::WriteItem(std::uint32_t inValue, int inDepth)
{
    Element(inDepth, StartTag(inValue), NumberText(inValue), "</int>");
}

void PropListWriter::WriteItem(float inValue, int inDepth)
{
    Element(inDepth, StartTag(inValue), NumberText(inValue), "</float>");
}

void PropListWriter::WriteItem(bool inValue, int inDepth)
{
    Line(inDepth, inValue ? "<true/>" : "<false/>");
}

void PropListWriter::WriteItem(const UTF16String& inValue, int inDepth)
{
    Element(inDepth, StartTag(inValue), utility::UTF16to8(inValue), "</ustring>");
}

void PropListWriter::WriteItem(const UTF8String& inValue, int inDepth)
{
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
    // Indentation goes before the start tag and the line end after the end tag, never beside the
    // text, because the reader keeps the whitespace of a key or string.
    Indent(inDepth);
    mOut += inStartTag;
    AppendEscaped(mOut, inText);
    mOut += inEndTag;
    mOut += kEol;
}

void PropListWriter::Indent(int inDepth)
{
    // The depth must not be negative, as the cast would make a huge count of it.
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
        // A high surrogate followed by a low one is one character, so both units are passed over:
        // D83D DE00 is accepted, while D83D at the end of the text or DE00 alone fails in the next
        // branch.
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
    // The text has to come back from UTF-16 byte for byte, and the widened form then has to pass
    // the character test above.
    return utility::UTF16to8(wide) == inText && CanWriteText(wide);
}

} // namespace utils

} // namespace ryncore::proplist
