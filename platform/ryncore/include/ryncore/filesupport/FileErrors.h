#pragma once

#include "ryncore/Export.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <exception>

namespace ryncore::filesupport {

// Thrown when data ends before a reader has all it needs.
class RYNCORE_API eof_error : public std::exception
{
public:
    const char* what() const noexcept override;
};

// The numbers of the ryncore::Error thrown by the file operations (level 1): the first
// is kFileErrorNumber, the second names the failure. The error's first value is the
// full path, the second the reason.
inline constexpr std::int32_t kFileErrorNumber = 107;

enum FileErrorKind : std::int32_t
{
    kCannotCreateFolder = 1,
    kCannotCreateFile = 2,
    kCannotWriteFile = 3,
    kCannotDeleteFile = 4,
    kNoPreferencesFolder = 5,
    kCannotSetAsideFile = 6
};

// The reason a file error carries, as the system gives it ("No space left on device", or
// Windows' own message), for a caller to show; empty for any other exception.
RYNCORE_API UTF16String FileErrorReason(const std::exception& inError);

} // namespace ryncore::filesupport
