#include "zyl/document/DocumentInterface.h"

namespace zyl::document {

DocumentInterface::~DocumentInterface() = default;

bool DocumentInterface::HasAttachment() const
{
    return false;
}

uisupport::CommandAttachment* DocumentInterface::GetCommandAttachment() const
{
    return nullptr;
}

bool DocumentInterface::CanClose()
{
    return true;
}

} // namespace zyl::document
