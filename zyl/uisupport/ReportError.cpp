#include "zyl/uisupport/ReportError.h"

#include "zyl/uisupport/DeferredActionManager.h"
#include "zyl/uisupport/DeferredReportError.h"
#include "zyl/uisupport/ErrorAlert.h"
#include "zyl/uisupport/MessageException.h"
#include "zyl/undo/NonCriticalDeedFailure.h"

#include "ryncore/config/Localizer.h"
#include "ryncore/debug/Contract.h"
#include "ryncore/debug/Trace.h"
#include "ryncore/filesupport/FileErrors.h"

#include <ios>
#include <memory>
#include <new>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace zyl::uisupport {

namespace {

constexpr const char* kUndefinedKey = "$$$/zyl/reporterror/Undefined=General Error.";
constexpr const char* kOutOfMemoryKey =
    "$$$/zyl/reporterror/out_of_memory=Out of memory. Save and exit immediately to avoid data loss.";
constexpr const char* kEndOfFileKey = "$$$/zyl/reporterror/end_of_file=Unexpected end of data.";
constexpr const char* kIOKey = "$$$/zyl/reporterror/io=I/O error.";
constexpr const char* kInternalKey = "$$$/zyl/reporterror/internal_error=Internal error.";

constexpr const char16_t* kAbnormalText =
    u"Sorry, an abnormal condition has been detected. \n"
    u"Before quitting, you have one chance to save your project \n"
    u"(don't use the same name as the original).";

// Made when the library loads and never destroyed.
std::vector<ErrorInterpreter>& Interpreters()
{
    static auto* sInterpreters = new std::vector<ErrorInterpreter>;
    return *sInterpreters;
}

[[maybe_unused]] const std::vector<ErrorInterpreter>& sMadeAtLoad = Interpreters();

template <class Kind>
bool Is(const std::exception& inError)
{
    return dynamic_cast<const Kind*>(&inError) != nullptr;
}

// The key of the fixed text for inError's kind; null when no fixed text applies.
const char* FixedKey(const std::exception& inError)
{
    if (Is<std::bad_alloc>(inError))
        return kOutOfMemoryKey;
    if (Is<ryncore::filesupport::eof_error>(inError))
        return kEndOfFileKey;
    if (Is<std::ios_base::failure>(inError))
        return kIOKey;
    if (Is<std::bad_cast>(inError) || Is<std::bad_exception>(inError) || Is<std::bad_typeid>(inError)
        || Is<std::logic_error>(inError))
        return kInternalKey;
    return nullptr;
}

// A message that cannot be had leaves the general text. Reports are made while an error is
// being handled (the error manager's handler, which can only drop what it throws): letting
// this exception through would leave the user told nothing at all.
ryncore::UTF16String MessageOf(const MessageException& inError)
{
    ryncore::UTF16String text;
    try
    {
        inError.GetMsg(text);
    }
    catch (...)
    {
        ryncore::debug::Trace("ReportError: GetMsg failed; the general error text is shown");
        text.clear();
    }
    return text;
}

bool Interpret(ErrorInterpreter inInterpreter, const std::exception& inError, ryncore::UTF16String& ioText)
{
    const ryncore::UTF16String before = ioText;
    try
    {
        return inInterpreter(inError, ioText);
    }
    catch (...)
    {
        ryncore::debug::Trace("ReportError: an error interpreter failed; it is passed over");
        ioText = before;
        return false;
    }
}

// By index: an interpreter may register another, which is then asked too.
ryncore::UTF16String InterpretedText(const std::exception& inError)
{
    ryncore::UTF16String text;
    const std::vector<ErrorInterpreter>& interpreters = Interpreters();
    for (std::size_t index = 0; index < interpreters.size(); ++index)
    {
        if (Interpret(interpreters[index], inError, text))
            break;
    }
    return text;
}

ryncore::UTF16String TextFor(const std::exception& inError)
{
    const char* key = FixedKey(inError);
    ryncore::UTF16String text;
    if (key == nullptr)
    {
        const auto* message = dynamic_cast<const MessageException*>(&inError);
        text = message != nullptr ? MessageOf(*message) : InterpretedText(inError);
    }
    return text.empty() ? ryncore::config::LocalizeString(key != nullptr ? key : kUndefinedKey) : text;
}

void QueueReport(const ryncore::UTF16String& inText, std::int32_t inCode)
{
    if (erroralert::IsShownOrWaiting(inText))
        return;
    auto report = std::make_unique<DeferredReportError>(inText, inCode);
    DeferredActionManager::Get().QueueIdleAction(report.get());
    report.release();
}

} // namespace

void ReportError(const std::exception& inError, bool inDeferred)
{
    if (Is<undo::NonCriticalDeedFailure>(inError))
        return;
    const ryncore::UTF16String text = TextFor(inError);
    if (text.empty() || text.front() == u'\0')
        return;
    ReportError(text, 0, inDeferred);
}

void ReportError(bool inDeferred)
{
    ReportError(kAbnormalText, 0, inDeferred);
}

void ReportError(const ryncore::UTF16String& inText, std::int32_t inCode, bool inDeferred)
{
    if (inDeferred || erroralert::IsShowing())
        QueueReport(inText, inCode);
    else
        erroralert::ShowNow(inText);
}

void RegisterErrorInterpreter(ErrorInterpreter inInterpreter)
{
    RYN_REQUIRE(inInterpreter != nullptr);
    Interpreters().push_back(inInterpreter);
}

bool ExecutingDeferredReportError()
{
    return erroralert::IsShowing();
}

} // namespace zyl::uisupport
