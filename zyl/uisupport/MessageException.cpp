#include "zyl/uisupport/MessageException.h"

#include "ryncore/config/Localizer.h"
#include "ryncore/debug/Contract.h"

namespace zyl::uisupport {

namespace {

// The key as bytes, not as UTF-8: a key is meant to be 7-bit, and one that is not still
// shows every byte rather than replacement marks.
ryncore::UTF16String WidenBytes(const std::string& inText)
{
    ryncore::UTF16String wide;
    wide.reserve(inText.size());
    for (const char byte : inText)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
    return wide;
}

const char* CheckedKey(const char* inKey)
{
    RYN_REQUIRE(inKey != nullptr);
    return inKey;
}

} // namespace

MessageException::~MessageException() = default;

StringException::StringException(const ryncore::UTF16String& inMsg) : mMsg(inMsg) {}

StringException::~StringException() = default;

void StringException::GetMsg(ryncore::UTF16String& outMsg) const
{
    outMsg = mMsg;
}

StringKeyException::StringKeyException(const char* inKey) : mKey(CheckedKey(inKey)) {}

StringKeyException::~StringKeyException() = default;

void StringKeyException::GetMsg(ryncore::UTF16String& outMsg) const
{
    outMsg = ryncore::config::LocalizeString(mKey.c_str());
    if (outMsg.empty())
        outMsg = WidenBytes(mKey);
}

void StringKeyException::GetKey(std::string& outKey) const
{
    outKey = mKey;
}

} // namespace zyl::uisupport
