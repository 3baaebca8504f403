/*
 * Holds one process-wide manager and brings exceptions to it. ProtectedCall and Report both end in
 * HandleError, which passes the exception to DoHandleError and traces whatever that throws.
 * ReportError uses the installed manager, or a trace line when there is none.
 */
#include "ryncore/config/ErrorManager.h"

#include "ryncore/debug/Trace.h"

#include <atomic>
#include <string>

namespace ryncore::config {

namespace {

std::atomic<ErrorManager*> sErrorManager{nullptr};

// Null stands for an exception that does not derive from std::exception.
std::string Describe(const std::exception* inError)
{
    return inError != nullptr ? std::string(inError->what()) : std::string("an exception of unknown type");
}

} // namespace

ErrorManager::~ErrorManager() = default;

void ErrorManager::Set(ErrorManager* inManager)
{
    // Only the pointer is kept, so the manager must be uninstalled before it is destroyed.
    sErrorManager = inManager;
}

ErrorManager* ErrorManager::Get()
{
    return sErrorManager;
}

std::int32_t ErrorManager::ProtectedCall(const boost::function<std::int32_t()>& inFunction)
{
    try
    {
        return inFunction();
    }
    catch (const std::exception& error)
    {
        HandleError(&error);
    }
    catch (...)
    {
        HandleError(nullptr);
    }
    // Reached only after an exception; a function that returns -1 itself looks the same to the
    // caller.
    return -1;
}

void ErrorManager::Report(const std::exception& inError)
{
    HandleError(&inError);
}

void ReportError(const std::exception& inError)
{
    if (ErrorManager* manager = ErrorManager::Get())
        manager->Report(inError);
    else
        debug::Trace("ReportError: " + Describe(&inError));
}

void ErrorManager::HandleError(const std::exception* inError)
{
    try
    {
        DoHandleError(inError);
    }
    catch (const std::exception& error)
    {
        debug::Trace("ErrorManager::ProtectedCall: the error handler threw: " + Describe(&error));
    }
    catch (...)
    {
        debug::Trace("ErrorManager::ProtectedCall: the error handler threw: " + Describe(nullptr));
    }
}

void ErrorManager::DoHandleError(const std::exception* inError)
{
    debug::Trace("ErrorManager::ProtectedCall: " + Describe(inError));
}

} // namespace ryncore::config
