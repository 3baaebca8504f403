#include "zyl/document/DocumentTypeInfo.h"

#include <algorithm>

namespace zyl::document {

DocumentTypeInfo::DocumentTypeInfo(const Creator& inCreator, const ryncore::UTF16String& inUniqueID,
    const ryncore::UTF16String& inDescription)
    : mCreator(inCreator), mUniqueID(inUniqueID), mDescription(inDescription)
{
}

DocumentTypeInfo::~DocumentTypeInfo() = default;

void DocumentTypeInfo::ExtensionPushBack(const ryncore::UTF16String& inExtension)
{
    mExtensions.push_back(inExtension);
}

void DocumentTypeInfo::ExtensionRemove(const ryncore::UTF16String& inExtension)
{
    const auto found = std::find(mExtensions.begin(), mExtensions.end(), inExtension);
    if (found != mExtensions.end())
        mExtensions.erase(found);
}

DocumentTypeInfo::ExtensionIterator DocumentTypeInfo::ExtensionBegin() const
{
    return mExtensions.begin();
}

DocumentTypeInfo::ExtensionIterator DocumentTypeInfo::ExtensionEnd() const
{
    return mExtensions.end();
}

DocumentInterface* DocumentTypeInfo::CreateDocument() const
{
    return mCreator.empty() ? nullptr : mCreator(*this);
}

} // namespace zyl::document
