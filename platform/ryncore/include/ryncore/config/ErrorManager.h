#pragma once

#include "ryncore/Export.h"

#include <boost/function.hpp>

#include <cstdint>
#include <exception>

namespace ryncore::config {

// Runs work on behalf of the host so that nothing it throws escapes: the event loop hands
// idle work, menu commands and menu enablement to the process-wide error manager. The
// host makes one at start-up, derives from it to report errors its own way, and installs
// it with Set.
class RYNCORE_API ErrorManager
{
public:
    virtual ~ErrorManager();

    // The process-wide error manager; null clears it. The caller keeps ownership and
    // clears the record before deleting the object.
    static void Set(ErrorManager* inManager);
    static ErrorManager* Get();

    // Runs the function and returns its result. Whatever it throws, of any type, is
    // handed to DoHandleError and the call returns -1; nothing leaves this call, not
    // even an exception from DoHandleError itself.
    std::int32_t ProtectedCall(const boost::function<std::int32_t()>& inFunction);

    // Hands an error that was caught elsewhere to DoHandleError, as ProtectedCall does
    // with what it catches; nothing leaves this call.
    void Report(const std::exception& inError);

private:
    // Deals with an exception caught by ProtectedCall: the exception, or null when it
    // was not a std::exception. The default writes a trace line and returns.
    virtual void DoHandleError(const std::exception* inError);

    void HandleError(const std::exception* inError);
};

// Reports the error through the process-wide error manager; with none installed, the
// error becomes a trace line. Never throws.
RYNCORE_API void ReportError(const std::exception& inError);

} // namespace ryncore::config
