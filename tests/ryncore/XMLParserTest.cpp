/*
 * Feeds documents to the parser from GetParser and compares the calls its handler received,
 * written down as strings. Recorder overrides the UTF-16 callbacks and ViewRecorder the UTF-8
 * ones, so both sides of AbstractParseHandler are exercised. Failures arrive as an Error whose
 * second number tells malformed, refused and unreadable input apart. The last test replaces the
 * parser factory that GetParser uses, and has to leave the library's own one in place because the
 * other tests rely on it.
 */
#include "ryncore/config/Error.h"
#include "ryncore/xml/XMLParser.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

using ryncore::Error;
using ryncore::UTF16String;
using ryncore::UTF8String;
using ryncore::testsupport::TempFolder;
using ryncore::utility::UTF16to8;
using ryncore::xml::AbstractParseHandler;
using ryncore::xml::GetParser;

// Writes each call as one line: "<name a=1", ">name", "'text'".
class Recorder : public AbstractParseHandler
{
public:
    std::vector<std::string> events;
    std::string throwAtStartOf; // an element whose start throws

    void StartElement(const UTF16String& inName, const Attributes& inAttributes) override
    {
        std::string event = "<" + UTF16to8(inName);
        for (const auto& attribute : inAttributes)
            event += " " + UTF16to8(attribute.first) + "=" + UTF16to8(attribute.second);
        // The event is stored before the throw below, so a refused element still appears in the
        // list.
        events.push_back(event);
        if (UTF16to8(inName) == throwAtStartOf)
            throw std::out_of_range("handler refused " + throwAtStartOf);
    }
    void EndElement(const UTF16String& inName) override { events.push_back(">" + UTF16to8(inName)); }
    void CharacterData(const UTF16String& inText) override { events.push_back("'" + UTF16to8(inText) + "'"); }
};

// Returns only if the parse succeeds; an exception passes straight on to the calling test.
std::vector<std::string> ParseEvents(const UTF8String& inDocument)
{
    Recorder recorder;
    GetParser(recorder)->ParseBuffer(inDocument);
    return recorder.events;
}

// Parses the document, expects the parser's error of that kind and answers its text.
std::string ParseErrorText(const UTF8String& inDocument, std::int32_t inKind, Recorder& ioRecorder)
{
    // Only Error is caught here. An exception of another type leaves the function and fails the
    // test.
    try
    {
        GetParser(ioRecorder)->ParseBuffer(inDocument);
    }
    catch (const Error& error)
    {
        EXPECT_EQ(error.GetNumber1(), ryncore::xml::kXMLErrorNumber);
        EXPECT_EQ(error.GetNumber2(), inKind);
        return error.what();
    }
    // ADD_FAILURE records the failure and carries on; FAIL would not compile here, as it returns
    // without a value.
    ADD_FAILURE() << "no error for " << inDocument;
    return {};
}

TEST(XMLParser, CallsTheHandlerInDocumentOrder)
{
    // The XML declaration and the comment produce no event, but white space between elements does.
    // Text, entities, the character reference and the CDATA section inside "key" arrive joined as
    // one event.
    const std::vector<std::string> expected = {"<map version=4 b=x&y", "'\n  '", "<key",
        "'a & b < c \xE2\x98\xBA <raw>'", ">key", "'\n  '", "<empty", ">empty", "'\n'", ">map"};
    EXPECT_EQ(ParseEvents("<?xml version='1.0'?>\n<!-- a comment -->\n"
                          "<map version='4' b=\"x&amp;y\">\n"
                          "  <key>a &amp; b &lt; c &#x263A; <![CDATA[<raw>]]></key>\n"
                          "  <empty/>\n"
                          "</map>"),
        expected);
}

TEST(XMLParser, MalformedOrTruncatedInputThrowsWithLineAndColumn)
{
    // Covers documents without a root, unclosed or wrongly nested elements, a repeated attribute,
    // an undeclared entity, content outside the root, bytes that are not UTF-8 and an unquoted
    // value.
    const char* cases[] = {
        "",
        "<?xml version='1.0'?>",
        "<a>",
        "<a><b></a>",
        "<a x='1' x='2'/>",
        "<a>&undeclared;</a>",
        "<a/><b/>",
        "text only",
        "<a>\xFF\xFE</a>",
        "<a attr=unquoted/>",
    };
    for (const char* document : cases)
    {
        Recorder recorder;
        const std::string text = ParseErrorText(document, ryncore::xml::kMalformedXML, recorder);
        EXPECT_NE(text.find("line "), std::string::npos) << text;
    }
    Recorder recorder;
    const std::string text = ParseErrorText("<a>\n  <b></c>\n</a>", ryncore::xml::kMalformedXML, recorder);
    EXPECT_NE(text.find("mismatched tag"), std::string::npos) << text;
    // Both numbers count from 1. In the second line two spaces and "<b>" fill columns 1 to 5, "</"
    // fills 6 and 7, so column 8 is the "c" that does not match.
    EXPECT_NE(text.find("line 2, column 8"), std::string::npos) << text;
}

TEST(XMLParser, DocumentTypeDeclarationsAreRefusedBeforeAnyContent)
{
    // Even a bare declaration without entities is refused. In the fourth case e2 would grow to 8 *
    // 8 = 64 copies of e0 if it were expanded.
    const char* cases[] = {
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a SYSTEM 'file:///etc/passwd'><a/>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e0 'lol'><!ENTITY e1 '&e0;&e0;&e0;&e0;&e0;&e0;&e0;&e0;'>"
        "<!ENTITY e2 '&e1;&e1;&e1;&e1;&e1;&e1;&e1;&e1;'>]><a>&e2;</a>",
        "<?xml version='1.0'?>\n<!DOCTYPE a PUBLIC '-//x//y' 'http://example.com/a.dtd'>\n<a/>",
    };
    for (const char* document : cases)
    {
        Recorder recorder;
        const std::string text = ParseErrorText(document, ryncore::xml::kRefusedXML, recorder);
        EXPECT_NE(text.find("document type"), std::string::npos) << text;
        // The declaration stands before the root element, so an event here would mean that parsing
        // went on past it.
        EXPECT_TRUE(recorder.events.empty()) << document;
    }
}

TEST(XMLParser, AHandlersExceptionStopsTheParseAndLeavesUnchanged)
{
    Recorder recorder;
    recorder.throwAtStartOf = "b";
    // The handler's exception keeps its own type instead of being turned into an Error.
    EXPECT_THROW(GetParser(recorder)->ParseBuffer("<a><b/><c/></a>"), std::out_of_range);
    // After the throw neither the end of "b" nor anything about "c" may be reported.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"<a", "<b"}));
}

TEST(XMLParser, ParsesAFileInPiecesWithoutSplittingText)
{
    TempFolder temp;
    std::string text;
    // Each round adds five bytes, 250000 in all, so reads of a power-of-two size keep ending at
    // different places within the pattern, also inside a character.
    for (int i = 0; i < 50000; ++i)
        text += "\xC3\xA9\xE2\x80\xA6"; // two- and three-byte characters across every read
    ryncore::testsupport::WriteAll(temp.Path() / "big.xml", "<t>" + text + "</t>");
    Recorder recorder;
    GetParser(recorder)->ParseFile(temp.Child("big.xml"));
    // The UTF-16 callback gets the text as a single call, unlike the UTF-8 callback, which may get
    // it in pieces.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"<t", "'" + text + "'", ">t"}));
}

// Records the UTF-8 calls: names and attributes as events, the text pieces as they come.
class ViewRecorder : public AbstractParseHandler
{
public:
    std::vector<std::string> events;
    // Kept apart from events because the number of pieces is not fixed. The position of text
    // relative to the elements is therefore not recorded.
    std::vector<std::string> pieces;
    std::optional<std::string> version; // the "version" attribute of the last element

    // The views are copied into strings, so the record does not depend on the parser's memory
    // after the call.
    void StartElementUTF8(std::string_view inName, const ryncore::xml::XMLAttributes& inAttributes) override
    {
        std::string event = "<" + std::string(inName);
        for (std::size_t at = 0; at < inAttributes.Size(); ++at)
            event += " " + std::string(inAttributes.Name(at)) + "=" + std::string(inAttributes.Value(at));
        events.push_back(event);
        // Assigned for each element, so one without the attribute clears what an earlier element
        // left behind.
        const std::optional<std::string_view> found = inAttributes.Find("version");
        version = found ? std::optional<std::string>(*found) : std::nullopt;
    }
    void EndElementUTF8(std::string_view inName) override { events.push_back(">" + std::string(inName)); }
    void CharacterDataUTF8(std::string_view inText) override { pieces.emplace_back(inText); }

    std::string Text() const
    {
        std::string text;
        for (const std::string& piece : pieces)
            text += piece;
        return text;
    }
};

TEST(XMLParser, UTF8HandlersSeeTheDocumentAsViews)
{
    ViewRecorder recorder;
    GetParser(recorder)->ParseBuffer("<map version='4' b=\"x&amp;\xC3\xA9\"><key/>one\ntwo &lt;3&gt; \xE2\x98\xBA</map>");
    // The attribute value arrives with its entity already resolved: "x&amp;" followed by the two
    // bytes of é is seen as "x&é".
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"<map version=4 b=x&\xC3\xA9", "<key", ">key", ">map"}));
    EXPECT_EQ(recorder.Text(), "one\ntwo <3> \xE2\x98\xBA");
    EXPECT_GT(recorder.pieces.size(), 1u); // a run may come in pieces
    EXPECT_FALSE(recorder.version.has_value()); // "key" has none

    ViewRecorder root;
    GetParser(root)->ParseBuffer("<map version='4'/>");
    EXPECT_EQ(root.version, "4");
}

TEST(XMLParser, AFileComesInPiecesOfWholeCharacters)
{
    TempFolder temp;
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "\xC3\xA9\xE2\x80\xA6";
    ryncore::testsupport::WriteAll(temp.Path() / "big.xml", "<t>" + text + "</t>");
    ViewRecorder recorder;
    GetParser(recorder)->ParseFile(temp.Child("big.xml"));
    EXPECT_EQ(recorder.Text(), text);
    // A character cut between two pieces would convert to U+FFFD in both, so its absence shows
    // that pieces end on character boundaries. The assertion stops at the first bad piece rather
    // than reporting many.
    for (const std::string& piece : recorder.pieces)
        ASSERT_EQ(ryncore::utility::UTF8to16(piece).find(u'\uFFFD'), UTF16String::npos);
}

TEST(XMLParser, AHandlerReusedAfterAFailedParseStartsAfresh)
{
    Recorder recorder;
    // The input ends inside "a" with text already read, which is what could leak into the next
    // parse.
    EXPECT_THROW(GetParser(recorder)->ParseBuffer("<a>cut off"), Error);
    recorder.events.clear();
    GetParser(recorder)->ParseBuffer("<b>x</b>");
    // Neither "cut off" nor the open element "a" may show up here.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"<b", "'x'", ">b"}));
}

TEST(XMLParser, AnUnreadableFileThrowsNamingIt)
{
    TempFolder temp;
    // Two ways to be unreadable: a path with no file, and a path that is a folder.
    for (const UTF16String& path : {temp.Child("missing.xml"), temp.Full()})
    {
        Recorder recorder;
        try
        {
            GetParser(recorder)->ParseFile(path);
            ADD_FAILURE() << "no error for " << UTF16to8(path);
        }
        catch (const Error& error)
        {
            EXPECT_EQ(error.GetNumber2(), ryncore::xml::kUnreadableXMLFile);
            EXPECT_NE(std::string(error.what()).find(UTF16to8(path)), std::string::npos) << error.what();
        }
    }
}

TEST(XMLParser, AMalformedFileNamesTheFile)
{
    TempFolder temp;
    // Both elements are still open when the file ends, so the error comes from the content, not
    // from reading the file.
    ryncore::testsupport::WriteAll(temp.Path() / "bad.xml", "<a>\n<b>");
    Recorder recorder;
    try
    {
        GetParser(recorder)->ParseFile(temp.Child("bad.xml"));
        ADD_FAILURE() << "no error";
    }
    catch (const Error& error)
    {
        EXPECT_EQ(error.GetNumber2(), ryncore::xml::kMalformedXML);
        EXPECT_NE(std::string(error.what()).find(UTF16to8(temp.Child("bad.xml"))), std::string::npos) << error.what();
    }
}

// A factory whose parsers only say that they were used.
class MarkingFactory : public ryncore::xml::DocParserFactory
{
public:
    explicit MarkingFactory(std::string inMark) : mMark(std::move(inMark)) {}
    const std::string& Mark() const { return mMark; }

    std::unique_ptr<ryncore::xml::XMLParser> MakeParser(AbstractParseHandler& inHandler) override
    {
        class Parser : public ryncore::xml::XMLParser
        {
        public:
            Parser(AbstractParseHandler& inHandler, std::string inMark) : mHandler(inHandler), mMark(std::move(inMark)) {}
            void ParseFile(const UTF16String&) override {}
            // Ignores the document and reports the mark as an element, so a test sees "<first"
            // instead of "<a" when this factory made the parser.
            void ParseBuffer(const UTF8String&) override { mHandler.StartElement(ryncore::utility::UTF8to16(mMark), {}); }

        private:
            // Held by reference, so the handler has to outlive the parser.
            AbstractParseHandler& mHandler;
            std::string mMark;
        };
        return std::make_unique<Parser>(inHandler, mMark);
    }

private:
    std::string mMark;
};

TEST(XMLParser, SetParserFactoryHandsBackThePreviousFactory)
{
    // Declared with the base type because SetParserFactory takes the pointer by reference and
    // exchanges it with the installed one.
    std::unique_ptr<ryncore::xml::DocParserFactory> factory = std::make_unique<MarkingFactory>("first");
    ryncore::xml::SetParserFactory(factory);
    // Null stands for the library's own factory, which was in use until now.
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(ParseEvents("<a/>"), std::vector<std::string>{"<first"});

    factory = std::make_unique<MarkingFactory>("second");
    ryncore::xml::SetParserFactory(factory);
    ASSERT_NE(factory, nullptr);
    // The static_cast is valid only because this test installed a MarkingFactory itself; the
    // assertion before it rules out null.
    EXPECT_EQ(static_cast<MarkingFactory&>(*factory).Mark(), "first");
    EXPECT_EQ(ParseEvents("<a/>"), std::vector<std::string>{"<second"});

    // Uninstalling goes back to the library's own parser.
    factory.reset();
    ryncore::xml::SetParserFactory(factory);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(static_cast<MarkingFactory&>(*factory).Mark(), "second");
    EXPECT_EQ(ParseEvents("<a/>"), (std::vector<std::string>{"<a", ">a"}));

    // The base class is the library's own factory.
    factory = std::make_unique<ryncore::xml::DocParserFactory>();
    ryncore::xml::SetParserFactory(factory);
    EXPECT_EQ(ParseEvents("<b/>"), (std::vector<std::string>{"<b", ">b"}));
    // The call before left factory null, so this one installs null again and brings back the state
    // the test began with. The factory handed back is destroyed at the end of the test.
    ryncore::xml::SetParserFactory(factory);
}

} // namespace
