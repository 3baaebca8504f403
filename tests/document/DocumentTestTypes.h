/*
 * Supplies document tests with a type whose creator, MakeDocument, copies the type's unique id
 * into each new MadeDocument, so that TypeID and the title tell which type made it. The other
 * members are stubs: saving and closing do nothing, and the document reports itself clean and not
 * file-backed.
 */
#pragma once

// A document that remembers which type made it, and a type of such documents.

#include "zyl/document/DocumentInterface.h"
#include "zyl/document/DocumentTypeInfo.h"

#include <string>
#include <vector>

namespace doctest {

class MadeDocument : public zyl::document::DocumentInterface
{
public:
    explicit MadeDocument(ryncore::UTF16String inTypeID) : mTypeID(std::move(inTypeID)) {}

    const ryncore::UTF16String& TypeID() const { return mTypeID; }

    void Close() override {}
    void SaveToFile(const ryncore::filesupport::File&) override {}
    void Save() override {}
    ryncore::UTF16String GetTitle() const override { return mTypeID; }

private:
    bool DoIsFileBacked() const override { return false; }
    bool DoIsDirty() const override { return false; }
    ryncore::filesupport::File DoGetProjectFile() const override { return ryncore::filesupport::File(u""); }

    ryncore::UTF16String mTypeID;
};

inline zyl::document::DocumentInterface* MakeDocument(const zyl::document::DocumentTypeInfo& inType)
{
    // The caller owns the returned object and must delete it or hand it to an owner.
    return new MadeDocument(inType.GetUniqueID());
}

// A type whose documents carry its id, with these extensions.
inline zyl::document::DocumentTypeInfoPtr MakeType(
    const ryncore::UTF16String& inID, const std::vector<ryncore::UTF16String>& inExtensions)
{
    zyl::document::DocumentTypeInfoPtr type(
        new zyl::document::DocumentTypeInfo(&MakeDocument, inID, inID + u" documents"));
    // Appending in the given order, without filtering, leaves duplicates to the type.
    for (const ryncore::UTF16String& extension : inExtensions)
        type->ExtensionPushBack(extension);
    return type;
}

} // namespace doctest
