/*
 * Links XML parsers to their handlers and chooses the parser. The UTF-8 events of a parser become
 * the UTF-16 calls that handlers override, with text gathered until the next tag so that it
 * arrives in one call. A parser comes from the installed factory, or is an ExpatParser when there
 * is none.
 */
#include "ryncore/xml/XMLParser.h"

#include "ExpatParser.h"

#include <mutex>

namespace ryncore::xml {

namespace {

struct FactoryRecord
{
    std::recursive_mutex mutex; // a factory may ask for a parser itself
    std::unique_ptr<DocParserFactory> factory;
};

// Never destroyed: the host's factory may live in a module unloaded before exit.
FactoryRecord& Record()
{
    static FactoryRecord* record = new FactoryRecord;
    return *record;
}

} // namespace

AbstractParseHandler::~AbstractParseHandler() = default;

void AbstractParseHandler::StartElementUTF8(std::string_view inName, const XMLAttributes& inAttributes)
{
    // Text before a tag must reach the handler before the tag itself does.
    HandOnText();
    Attributes attributes;
    const std::size_t count = inAttributes.Size();
    attributes.reserve(count);
    for (std::size_t at = 0; at < count; ++at)
    {
        attributes.emplace_back();
        utility::AppendUTF8to16(inAttributes.Name(at), attributes.back().first);
        utility::AppendUTF8to16(inAttributes.Value(at), attributes.back().second);
    }
    UTF16String name;
    utility::AppendUTF8to16(inName, name);
    StartElement(name, attributes);
}

void AbstractParseHandler::EndElementUTF8(std::string_view inName)
{
    HandOnText();
    UTF16String name;
    utility::AppendUTF8to16(inName, name);
    EndElement(name);
}

void AbstractParseHandler::CharacterDataUTF8(std::string_view inText)
{
    // A parser may deliver one run of text in several pieces; they are joined here and converted
    // together.
    mGatheredText.append(inText);
}

void AbstractParseHandler::HandOnText()
{
    if (mGatheredText.empty())
        return;
    const UTF16String text = utility::UTF8to16(mGatheredText);
    // Cleared before the call, so text is not handed on twice if CharacterData throws.
    mGatheredText.clear();
    CharacterData(text);
}

void AbstractParseHandler::StartElement(const UTF16String&, const Attributes&) {}

void AbstractParseHandler::EndElement(const UTF16String&) {}

void AbstractParseHandler::CharacterData(const UTF16String&) {}

XMLParser::~XMLParser() = default;

DocParserFactory::~DocParserFactory() = default;

std::unique_ptr<XMLParser> DocParserFactory::MakeParser(AbstractParseHandler& inHandler)
{
    return std::make_unique<ExpatParser>(inHandler);
}

// Swaps, so the caller gets the previous factory back in ioFactory and can restore it later;
// passing null brings back the default parser.
void SetParserFactory(std::unique_ptr<DocParserFactory>& ioFactory)
{
    FactoryRecord& record = Record();
    std::lock_guard<std::recursive_mutex> lock(record.mutex);
    record.factory.swap(ioFactory);
}

std::unique_ptr<XMLParser> GetParser(AbstractParseHandler& inHandler)
{
    FactoryRecord& record = Record();
    // Held while the factory runs, so another thread cannot swap it out during MakeParser. The
    // returned parser is used without the lock.
    std::lock_guard<std::recursive_mutex> lock(record.mutex);
    if (record.factory != nullptr)
        return record.factory->MakeParser(inHandler);
    return std::make_unique<ExpatParser>(inHandler);
}

} // namespace ryncore::xml
