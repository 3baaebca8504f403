#include "zyl/document/DocumentFactory.h"

#include "ryncore/utility/FoldCase.h"

#include <algorithm>

namespace zyl::document {

namespace {

// Extensions ignore case as Windows file names do, beyond A to Z too ("ÉTÉ" is "été"); the
// C runtime's towlower folds only A to Z in its default locale.
ryncore::UTF16String ExtensionKey(const ryncore::UTF16String& inExtension)
{
    return ryncore::utility::FoldCase(inExtension);
}

} // namespace

DocumentFactory::DocumentFactory() = default;

DocumentFactory::~DocumentFactory()
{
    mExtensionTable.clear();
    mTypes.clear();
}

// Both work on their own reference: the caller's may be an entry of the registered
// types, which the change moves or releases.
void DocumentFactory::RegisterDocumentType(const DocumentTypeInfoPtr& inType)
{
    const DocumentTypeInfoPtr type = inType;
    if (type == nullptr)
        return;
    mTypes.push_back(type);
    for (auto extension = type->ExtensionBegin(); extension != type->ExtensionEnd(); ++extension)
        mExtensionTable.emplace(ExtensionKey(*extension), type);
}

void DocumentFactory::UnregisterDocumentType(const DocumentTypeInfoPtr& inType)
{
    const DocumentTypeInfoPtr type = inType;
    if (type == nullptr)
        return;
    // An entry that leads to another type is that type's: leaving it keeps the type
    // findable.
    for (auto extension = type->ExtensionBegin(); extension != type->ExtensionEnd(); ++extension)
    {
        const auto entry = mExtensionTable.find(ExtensionKey(*extension));
        if (entry != mExtensionTable.end() && entry->second == type)
            mExtensionTable.erase(entry);
    }
    const auto registered = std::find(mTypes.begin(), mTypes.end(), type);
    if (registered != mTypes.end())
        mTypes.erase(registered);
}

bool DocumentFactory::HasTypeInfoForExtension(const ryncore::UTF16String& inExtension) const
{
    return GetTypeInfoForExtension(inExtension) != nullptr;
}

DocumentInterface* DocumentFactory::CreateDocumentForExtension(const ryncore::UTF16String& inExtension)
{
    return CreateDocumentForTypeInfo(GetTypeInfoForExtension(inExtension));
}

DocumentInterface* DocumentFactory::CreateDocumentForTypeInfo(const DocumentTypeInfoPtr& inType)
{
    return inType != nullptr ? inType->CreateDocument() : nullptr;
}

DocumentTypeInfoPtr DocumentFactory::GetTypeInfoForExtension(const ryncore::UTF16String& inExtension) const
{
    const bool hasDot = !inExtension.empty() && inExtension.front() == u'.';
    const auto entry = mExtensionTable.find(ExtensionKey(hasDot ? inExtension.substr(1) : inExtension));
    return entry != mExtensionTable.end() ? entry->second : DocumentTypeInfoPtr();
}

} // namespace zyl::document
