#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

// The host program's identity, handed to the core library once at start-up. The library
// names the user's preferences folder after the company and client name; the other
// strings are kept for whoever asks. Each string is empty until it is set.

namespace ryncore::config {

RYNCORE_API void SetClientName(const UTF16String& inName);
RYNCORE_API void SetClientVersion(const UTF16String& inVersion);
RYNCORE_API void SetClientInternalVersion(const UTF16String& inVersion);
RYNCORE_API void SetCompanyName(const UTF16String& inName);
RYNCORE_API void SetClientBuildNumber(const UTF16String& inNumber);

RYNCORE_API UTF16String GetClientName();
RYNCORE_API UTF16String GetClientVersion();
RYNCORE_API UTF16String GetClientInternalVersion();
RYNCORE_API UTF16String GetCompanyName();
RYNCORE_API UTF16String GetClientBuildNumber();

} // namespace ryncore::config
