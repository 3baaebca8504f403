#include "zyl/app/SingleDocApplication.h"

namespace zyl::app {

SingleDocApplication::SingleDocApplication() = default;

SingleDocApplication::~SingleDocApplication() = default;

void SingleDocApplication::CloseAnyOpenDocuments()
{
    if (HasOpenDocument())
        CloseDocument(GetDocument());
}

} // namespace zyl::app
