#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/RefCountedObject.h"
#include "ryncore/utility/UTFString.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace zyl::document {

class DocumentInterface;
class DocumentTypeInfo;

using DocumentTypeInfoPtr = boost::intrusive_ptr<DocumentTypeInfo>;

// A kind of document the host's application handles: how to make one, its unique id,
// its description and the file extensions (without the dot) it opens. The host makes
// one per kind and registers it with the document factory; counted.
class ZYL_API DocumentTypeInfo : public ryncore::utility::RefCountedObject
{
public:
    // Makes a new document of the type, owned by the caller.
    using Creator = boost::function<DocumentInterface*(const DocumentTypeInfo&)>;
    using ExtensionIterator = std::vector<ryncore::UTF16String>::const_iterator;

    // A type without extensions; inCreator may be empty, the type then makes nothing.
    DocumentTypeInfo(const Creator& inCreator, const ryncore::UTF16String& inUniqueID,
        const ryncore::UTF16String& inDescription);
    DocumentTypeInfo(const DocumentTypeInfo&) = delete;
    DocumentTypeInfo& operator=(const DocumentTypeInfo&) = delete;
    ~DocumentTypeInfo() override;

    // Adds an extension at the end; duplicates are kept. Register the type afterwards:
    // the factory reads the extensions when the type is registered.
    virtual void ExtensionPushBack(const ryncore::UTF16String& inExtension);
    // Removes the first extension equal to inExtension, if any.
    virtual void ExtensionRemove(const ryncore::UTF16String& inExtension);
    // The extensions, in the order added.
    virtual ExtensionIterator ExtensionBegin() const;
    virtual ExtensionIterator ExtensionEnd() const;

    // A new document of the type, owned by the caller; null when the type has no creator.
    DocumentInterface* CreateDocument() const;
    const ryncore::UTF16String& GetUniqueID() const { return mUniqueID; }
    const ryncore::UTF16String& GetDescription() const { return mDescription; }

private:
    Creator mCreator;
    ryncore::UTF16String mUniqueID;
    ryncore::UTF16String mDescription;
    std::vector<ryncore::UTF16String> mExtensions;
};

} // namespace zyl::document
