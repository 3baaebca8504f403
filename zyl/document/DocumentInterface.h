#pragma once

#include "zyl/Export.h"

#include "ryncore/filesupport/File.h"
#include "ryncore/utility/UTFString.h"

namespace zyl::uisupport { class CommandAttachment; }

namespace zyl::document {

// Whatever the host's application edits and saves. The host derives its documents from
// this (or from FileBasedDocument); a document type's creator makes them and the document
// application deletes them when it closes them.
class ZYL_API DocumentInterface
{
public:
    DocumentInterface() = default;
    DocumentInterface(const DocumentInterface&) = default;
    DocumentInterface& operator=(const DocumentInterface&) = default;
    virtual ~DocumentInterface();

    // Whether the document answers commands through GetCommandAttachment; default false.
    virtual bool HasAttachment() const;
    // The document's command attachment, which the document application plugs into the
    // command chain while the document is current; default null. The document owns it.
    virtual uisupport::CommandAttachment* GetCommandAttachment() const;

    // Called by the document application right before it deletes the document.
    virtual void Close() = 0;
    // Writes the document to inFile.
    virtual void SaveToFile(const ryncore::filesupport::File& inFile) = 0;
    // Saves the document where it belongs.
    virtual void Save() = 0;
    // Whether the document may close now (the host asks before closing); default true.
    virtual bool CanClose();
    // The document's name for window titles and menus.
    virtual ryncore::UTF16String GetTitle() const = 0;

    // Whether the document is kept in a file that exists.
    bool IsFileBacked() const { return DoIsFileBacked(); }
    // Whether the document has changes not yet saved.
    bool IsDirty() const { return DoIsDirty(); }
    // The file the document belongs to.
    ryncore::filesupport::File GetProjectFile() const { return DoGetProjectFile(); }

private:
    virtual bool DoIsFileBacked() const = 0;
    virtual bool DoIsDirty() const = 0;
    virtual ryncore::filesupport::File DoGetProjectFile() const = 0;
};

} // namespace zyl::document
