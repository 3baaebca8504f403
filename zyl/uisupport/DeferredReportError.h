#pragma once

#include "zyl/Export.h"
#include "zyl/uisupport/DeferredAction.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace zyl::uisupport {

// An error report waiting in the idle queue: ReportError makes one when the report is
// deferred, and the next idle pass shows it in an error box and deletes it.
class ZYL_API DeferredReportError : public DeferredAction
{
public:
    DeferredReportError(const ryncore::UTF16String& inText, std::int32_t inCode);
    ~DeferredReportError() override;

    const ryncore::UTF16String& GetText() const { return mText; }
    std::int32_t GetCode() const { return mCode; }

    // Shows the text in an error box; returns when the user has closed it.
    void Execute() override;
    // False while another error box is open, so that boxes never pile up on each other.
    bool IsReady() override;

private:
    ryncore::UTF16String mText;
    std::int32_t mCode;
};

} // namespace zyl::uisupport
