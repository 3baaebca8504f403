#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <memory>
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

// Receives a document's content from a parser, in document order. A reader derives from
// it and overrides what it needs; each default does nothing. What a handler throws stops
// the parse and leaves the parser's call unchanged.
class RYNCORE_API AbstractParseHandler
{
public:
    using Attributes = std::vector<std::pair<UTF16String, UTF16String>>;

    virtual ~AbstractParseHandler();

    // An element starts: its name and its attributes in document order.
    virtual void StartElement(const UTF16String& inName, const Attributes& inAttributes);
    // An element ends (right after its start for an empty element).
    virtual void EndElement(const UTF16String& inName);
    // Text: each run of text between two tags comes in one call, entity and character
    // references replaced, whitespace included.
    virtual void CharacterData(const UTF16String& inText);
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
