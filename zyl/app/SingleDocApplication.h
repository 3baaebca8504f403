#pragma once

#include "zyl/Export.h"
#include "zyl/app/DocumentApplication.h"

namespace zyl::app {

// A document application with one document at a time: the current one.
class ZYL_API SingleDocApplication : public DocumentApplication
{
public:
    SingleDocApplication();
    ~SingleDocApplication() override;

    // Closes the current document, if any, without asking it (CanClose): the host asks
    // first.
    void CloseAnyOpenDocuments() override;
};

} // namespace zyl::app
