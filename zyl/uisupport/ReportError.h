#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <exception>

// Telling the user that something went wrong: an error text in a caution box titled
// "Error", shown at once or, when deferred, at the host's next idle pass
// (DeferredActionManager::ExecuteIdleActions). The framework never reports on its own:
// the host calls these, typically from its error manager. User-interface thread only.
//
// Only one error box is open at a time: a report made while one is open (from code the
// box's message loop runs) joins the idle queue instead, to be shown once the box is
// closed. A report bound for the queue is dropped when its text is already on screen or
// already waiting there.
namespace zyl::uisupport {

// Decides the text of an exception that the built-in rules do not know. It answers true
// when it recognised inError and wrote the text to show into ioText; one that answers
// false may still leave text there, which is then shown unless a later interpreter
// answers. One that throws counts as not knowing the exception: its writes are undone.
using ErrorInterpreter = bool (*)(const std::exception& inError, ryncore::UTF16String& ioText);

// Reports an exception with the text its kind gives: none at all for
// undo::NonCriticalDeedFailure; fixed texts for running out of memory, unexpected end
// of data, I/O errors and internal errors (std::logic_error, std::bad_cast and their
// kin); a MessageException's own message; otherwise what the interpreters write. A text
// that comes out empty is the general error text.
ZYL_API void ReportError(const std::exception& inError, bool inDeferred);
// Reports that the application is in an abnormal state and the user should save and quit.
ZYL_API void ReportError(bool inDeferred);
// Reports inText exactly as given; inCode is kept with a deferred report, never shown.
ZYL_API void ReportError(const ryncore::UTF16String& inText, std::int32_t inCode, bool inDeferred);

// Appends an interpreter, asked after those registered before it; inInterpreter must not
// be null. Interpreters stay for the life of the process.
ZYL_API void RegisterErrorInterpreter(ErrorInterpreter inInterpreter);

// Whether an error box is open: true in code that runs while the user reads one.
ZYL_API bool ExecutingDeferredReportError();

} // namespace zyl::uisupport
