#include "zyl/uisupport/DeferredReportError.h"

#include "zyl/uisupport/ErrorAlert.h"

namespace zyl::uisupport {

DeferredReportError::DeferredReportError(const ryncore::UTF16String& inText, std::int32_t inCode)
    : mText(inText), mCode(inCode)
{
    erroralert::AddWaiting(mText);
}

DeferredReportError::~DeferredReportError()
{
    erroralert::RemoveWaiting(mText);
}

void DeferredReportError::Execute()
{
    erroralert::ShowNow(mText);
}

bool DeferredReportError::IsReady()
{
    return !erroralert::IsShowing();
}

} // namespace zyl::uisupport
