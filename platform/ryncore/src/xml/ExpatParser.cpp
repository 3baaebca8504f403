#include "ExpatParser.h"

#include "../filesupport/NativePath.h"

#include "ryncore/config/Error.h"

#include <expat.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <fstream>
#include <istream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace ryncore::xml {

namespace {

constexpr const char* kMalformedFileKey =
    "$$$/ryn/xml/Error/MalformedFile=The XML file ^1 is not valid: ^2 (line ^3, column ^4).";
constexpr const char* kMalformedTextKey =
    "$$$/ryn/xml/Error/MalformedText=The XML text is not valid: ^1 (line ^2, column ^3).";
constexpr const char* kUnreadableFileKey =
    "$$$/ryn/xml/Error/UnreadableFile=The XML file ^1 cannot be read: ^2.";
constexpr const char* kRefusedReason = "document type declarations are not allowed";

// A document in memory up to this size goes to expat in one piece: expat then skips
// tracking its position after each piece, a fifth of its work. A larger one goes in
// pieces of this size, so that expat never holds a copy of all of it.
constexpr std::size_t kChunkSize = 16u << 20;
// A file is read into expat's own buffer this much at a time.
constexpr int kReadSize = 64 * 1024;

std::int32_t Clamped(XML_Size inValue)
{
    return static_cast<std::int32_t>(std::min<XML_Size>(inValue, std::numeric_limits<std::int32_t>::max()));
}

// One parse of one document: the expat parser and what stopped the parse. Names,
// attributes and text go to the handler as views into expat's buffers.
class Session
{
public:
    // inFullPath names the file parsed, empty for a buffer.
    Session(AbstractParseHandler& inHandler, const UTF16String& inFullPath)
        : mParser(XML_ParserCreate(nullptr), &XML_ParserFree), mHandler(inHandler), mPath(inFullPath)
    {
        if (mParser == nullptr)
            throw std::bad_alloc();
        XML_SetUserData(mParser.get(), this);
        XML_SetElementHandler(mParser.get(), &OnStart, &OnEnd);
        XML_SetCharacterDataHandler(mParser.get(), &OnText);
        XML_SetStartDoctypeDeclHandler(mParser.get(), &OnDoctype);
    }

    // Hands the whole document to expat. Throws what stopped it.
    void Feed(const char* inBytes, std::size_t inSize)
    {
        do
        {
            const std::size_t piece = std::min(inSize, kChunkSize);
            const bool last = piece == inSize;
            if (XML_Parse(mParser.get(), inBytes, static_cast<int>(piece), last) != XML_STATUS_OK)
                ThrowFailure();
            inBytes += piece;
            inSize -= piece;
        } while (inSize > 0);
    }

    // Reads the stream to its end into expat's own buffer and parses it; false when a read
    // failed. Throws what stopped the parse.
    bool FeedStream(std::istream& ioStream)
    {
        for (;;)
        {
            void* buffer = XML_GetBuffer(mParser.get(), kReadSize);
            if (buffer == nullptr)
                throw std::bad_alloc();
            ioStream.read(static_cast<char*>(buffer), kReadSize);
            if (ioStream.bad())
                return false;
            const bool atEnd = ioStream.eof();
            if (XML_ParseBuffer(mParser.get(), static_cast<int>(ioStream.gcount()), atEnd) != XML_STATUS_OK)
                ThrowFailure();
            if (atEnd)
                return true;
        }
    }

private:
    using ParserPtr = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

    [[noreturn]] void ThrowFailure() const
    {
        if (mHandlerError)
            std::rethrow_exception(mHandlerError);
        const bool refused = mRefusedLine != 0;
        const std::int32_t kind = refused ? kRefusedXML : kMalformedXML;
        const UTF8String reason = refused ? kRefusedReason : XML_ErrorString(XML_GetErrorCode(mParser.get()));
        const std::int32_t line = refused ? mRefusedLine : Clamped(XML_GetCurrentLineNumber(mParser.get()));
        const std::int32_t column = refused ? mRefusedColumn : Clamped(XML_GetCurrentColumnNumber(mParser.get()) + 1);
        if (mPath.empty())
            config::ThrowError(1, kMalformedTextKey, kXMLErrorNumber, kind, false, reason.c_str(), line, column);
        config::ThrowError(1, kMalformedFileKey, kXMLErrorNumber, kind, false, mPath, reason.c_str(), line, column);
    }

    // Runs a callback's work; what it throws is kept and stops the parse, since no
    // exception may pass through expat.
    template <class Work>
    static void Guarded(void* inSession, Work inWork)
    {
        auto& session = *static_cast<Session*>(inSession);
        if (session.mStopped)
            return;
        try
        {
            inWork(session);
        }
        catch (...)
        {
            session.mHandlerError = std::current_exception();
            session.Stop();
        }
    }

    void Stop()
    {
        mStopped = true;
        XML_StopParser(mParser.get(), XML_FALSE);
    }

    static void XMLCALL OnStart(void* inSession, const XML_Char* inName, const XML_Char** inAttributes)
    {
        Guarded(inSession,
            [&](Session& session) { session.mHandler.StartElementUTF8(inName, XMLAttributes(inAttributes)); });
    }

    static void XMLCALL OnEnd(void* inSession, const XML_Char* inName)
    {
        Guarded(inSession, [&](Session& session) { session.mHandler.EndElementUTF8(inName); });
    }

    static void XMLCALL OnText(void* inSession, const XML_Char* inText, int inLength)
    {
        Guarded(inSession, [&](Session& session) {
            session.mHandler.CharacterDataUTF8(std::string_view(inText, static_cast<std::size_t>(inLength)));
        });
    }

    static void XMLCALL OnDoctype(void* inSession, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        auto& session = *static_cast<Session*>(inSession);
        if (session.mStopped)
            return;
        session.mRefusedLine = Clamped(XML_GetCurrentLineNumber(session.mParser.get()));
        session.mRefusedColumn = Clamped(XML_GetCurrentColumnNumber(session.mParser.get()) + 1);
        session.Stop();
    }

    ParserPtr mParser;
    AbstractParseHandler& mHandler;
    UTF16String mPath;
    std::exception_ptr mHandlerError;
    bool mStopped = false;
    std::int32_t mRefusedLine = 0;
    std::int32_t mRefusedColumn = 0;
};

[[noreturn]] void ThrowUnreadable(const UTF16String& inFullPath, const std::string& inReason)
{
    config::ThrowError(1, kUnreadableFileKey, kXMLErrorNumber, kUnreadableXMLFile, false, inFullPath, inReason.c_str());
}

} // namespace

void ExpatParser::ParseFile(const UTF16String& inFullPath)
{
    const auto path = filesupport::ToNativePath(inFullPath);
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        ThrowUnreadable(inFullPath, "it is a folder");
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        ThrowUnreadable(inFullPath, filesupport::SystemReason("it cannot be opened"));
    mHandler.ForgetGatheredText();
    Session session(mHandler, inFullPath);
    if (!session.FeedStream(stream))
        ThrowUnreadable(inFullPath, "a read failed");
}

void ExpatParser::ParseBuffer(const UTF8String& inBuffer)
{
    mHandler.ForgetGatheredText();
    Session session(mHandler, UTF16String());
    session.Feed(inBuffer.data(), inBuffer.size());
}

} // namespace ryncore::xml
