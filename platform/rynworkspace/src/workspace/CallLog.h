#pragma once

#include "ryncore/utility/UTFString.h"

#include <vector>

namespace rynworkspace::workspace::detail {

// Records one of the library's calls for rynworkspace::testing::CallLog.
void LogCall(const ryncore::UTF8String& inCall);
// The same with a UTF-16 argument: "Class::Operation(argument)".
void LogCall(const char* inOperation, const ryncore::UTF16String& inArgument);

std::vector<ryncore::UTF8String>& CallLogEntries();

} // namespace rynworkspace::workspace::detail
