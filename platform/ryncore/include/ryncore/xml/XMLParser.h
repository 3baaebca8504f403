#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ryncore::xml {

// The numbers of the ryncore::Error thrown by the parsers (level 1): the first is
// kXMLErrorNumber, the second names the failure.
inline constexpr std::int32_t kXMLErrorNumber = 108;

enum XMLErrorKind : std::int32_t
{
    kMalformedXML = 1,    // not well-formed, or ends too early
    kRefusedXML = 2,      // holds a document type declaration
    kUnreadableXMLFile = 3
};

// Whether a name the parser handed over is exactly inExpected. The expected name's length
// is a constant, so the bytes are compared in place, not by a call, as readers do for
// every element.
template <std::size_t N>
bool IsName(std::string_view inName, const char (&inExpected)[N]) noexcept
{
    return inName.size() == N - 1 && std::memcmp(inName.data(), inExpected, N - 1) == 0;
}

// An element's attributes during the StartElementUTF8 call that hands them over: names
// and values as UTF-8 views into the parser's buffers, references replaced, valid only
// during that call. Built over a null-terminated array of name and value pairs.
class XMLAttributes
{
public:
    explicit XMLAttributes(const char* const* inPairs) noexcept : mPairs(inPairs) {}

    std::size_t Size() const noexcept
    {
        std::size_t count = 0;
        while (mPairs[2 * count] != nullptr)
            ++count;
        return count;
    }
    std::string_view Name(std::size_t inIndex) const noexcept { return mPairs[2 * inIndex]; }
    std::string_view Value(std::size_t inIndex) const noexcept { return mPairs[2 * inIndex + 1]; }

    // The value of the attribute of that name, or none when the element has no such
    // attribute.
    std::optional<std::string_view> Find(std::string_view inName) const noexcept
    {
        for (const char* const* at = mPairs; *at != nullptr; at += 2)
            if (inName == *at)
                return std::string_view(at[1]);
        return std::nullopt;
    }

private:
    const char* const* mPairs;
};

// Receives a document's content from a parser, in document order. What a handler throws
// stops the parse and leaves the parser's call unchanged.
//
// The parser calls the three UTF-8 operations. A reader overrides all three of them, and
// then sees names and text as views into the parser's buffers, converting only what it
// keeps; or it overrides none and gets the UTF-16 operations below, which each default
// does nothing.
class RYNCORE_API AbstractParseHandler
{
public:
    using Attributes = std::vector<std::pair<UTF16String, UTF16String>>;

    virtual ~AbstractParseHandler();

    // An element starts: its name and its attributes in document order. The default hands
    // on the text gathered before it, then calls StartElement with UTF-16 copies.
    virtual void StartElementUTF8(std::string_view inName, const XMLAttributes& inAttributes);
    // An element ends (right after its start for an empty element). The default hands on
    // the text gathered before it, then calls EndElement.
    virtual void EndElementUTF8(std::string_view inName);
    // A piece of text, whole characters, entity and character references replaced,
    // whitespace included; a run between two tags may come in several pieces. The default
    // gathers the run, for CharacterData in one call.
    virtual void CharacterDataUTF8(std::string_view inText);

    // An element starts: its name and its attributes in document order.
    virtual void StartElement(const UTF16String& inName, const Attributes& inAttributes);
    // An element ends (right after its start for an empty element).
    virtual void EndElement(const UTF16String& inName);
    // Text: each run of text between two tags comes in one call, entity and character
    // references replaced, whitespace included.
    virtual void CharacterData(const UTF16String& inText);

private:
    friend class ExpatParser;

    void HandOnText();
    // A parse that stopped inside a run leaves no text behind for the next.
    void ForgetGatheredText() noexcept { mGatheredText.clear(); }

    UTF8String mGatheredText; // of the UTF-16 operations' current run
};

// Parses one XML document for a handler; made by a DocParserFactory and owned by whoever
// asked for it. Document type declarations are refused, so no entity is ever declared,
// expanded or fetched. Every failure throws ryncore::Error with the reason and, for a
// document that is not well-formed, the line and column.
class RYNCORE_API XMLParser
{
public:
    virtual ~XMLParser();

    // Parses the file at the full path; an unreadable file throws.
    virtual void ParseFile(const UTF16String& inFullPath) = 0;
    // Parses a document held in memory.
    virtual void ParseBuffer(const UTF8String& inBuffer) = 0;
};

// Makes the parsers that GetParser hands out. The host installs one at start-up with
// SetParserFactory; this class's MakeParser makes the library's own parser (over expat),
// and a host may derive from it to make others.
class RYNCORE_API DocParserFactory
{
public:
    virtual ~DocParserFactory();

    // A new parser that reports to the handler; the handler must outlive it.
    virtual std::unique_ptr<XMLParser> MakeParser(AbstractParseHandler& inHandler);
};

// Installs the process-wide factory: the one held by ioFactory is taken out of it, and
// the factory installed before (null when there was none) is handed back in it, for the
// caller to delete. Passing null uninstalls the factory.
RYNCORE_API void SetParserFactory(std::unique_ptr<DocParserFactory>& ioFactory);

// A new parser for the handler, owned by the caller: the installed factory's, else the
// library's own.
RYNCORE_API std::unique_ptr<XMLParser> GetParser(AbstractParseHandler& inHandler);

} // namespace ryncore::xml
