#include "CallLog.h"

#include <cstddef>

namespace rynworkspace::workspace::detail {

namespace {

constexpr std::size_t kMaxEntries = 1024;

} // namespace

std::vector<ryncore::UTF8String>& CallLogEntries()
{
    // Never destroyed: objects that die at exit still log.
    static auto* sEntries = new std::vector<ryncore::UTF8String>;
    return *sEntries;
}

void LogCall(const ryncore::UTF8String& inCall)
{
    std::vector<ryncore::UTF8String>& entries = CallLogEntries();
    if (entries.size() == kMaxEntries)
        entries.erase(entries.begin());
    entries.push_back(inCall);
}

void LogCall(const char* inOperation, const ryncore::UTF16String& inArgument)
{
    LogCall(ryncore::UTF8String(inOperation) + "(" + ryncore::utility::UTF16to8(inArgument) + ")");
}

} // namespace rynworkspace::workspace::detail
