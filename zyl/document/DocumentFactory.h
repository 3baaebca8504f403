#pragma once

#include "zyl/Export.h"
#include "zyl/document/DocumentTypeInfo.h"

#include "ryncore/utility/UTFString.h"

#include <map>
#include <vector>

namespace zyl::document {

// The registered document types, and the way from a file extension to the type that
// opens it. The document application owns one; the host registers its types at start-up.
class ZYL_API DocumentFactory
{
public:
    using TypeInfoIterator = std::vector<DocumentTypeInfoPtr>::const_iterator;

    DocumentFactory();
    DocumentFactory(const DocumentFactory&) = delete;
    DocumentFactory& operator=(const DocumentFactory&) = delete;
    // Releases every registered type.
    virtual ~DocumentFactory();

    // Adds a type (again, when it is registered already) and enters its extensions as
    // they are now; an extension that another type registered first stays with that one.
    // Register extensions without their dot. A null type is ignored.
    void RegisterDocumentType(const DocumentTypeInfoPtr& inType);
    // Removes the first registration of a type and the extensions that lead to it. An
    // extension the type shares with a type registered before it is not affected. A null
    // type is ignored.
    void UnregisterDocumentType(const DocumentTypeInfoPtr& inType);

    // Whether some type opens the extension, given with or without its dot, in any case.
    bool HasTypeInfoForExtension(const ryncore::UTF16String& inExtension) const;
    // A new document, owned by the caller, of the type that opens the extension; null when
    // no type opens it or that type makes nothing.
    DocumentInterface* CreateDocumentForExtension(const ryncore::UTF16String& inExtension);
    // A new document of the type, owned by the caller; null for a null type.
    DocumentInterface* CreateDocumentForTypeInfo(const DocumentTypeInfoPtr& inType);

    // The registered types, in registration order.
    TypeInfoIterator TypeInfoBegin() const { return mTypes.begin(); }
    TypeInfoIterator TypeInfoEnd() const { return mTypes.end(); }

private:
    DocumentTypeInfoPtr GetTypeInfoForExtension(const ryncore::UTF16String& inExtension) const;

    std::vector<DocumentTypeInfoPtr> mTypes;
    // Case-folded extension to the type that opens it.
    std::map<ryncore::UTF16String, DocumentTypeInfoPtr> mExtensionTable;
};

} // namespace zyl::document
