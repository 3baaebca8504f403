#pragma once

#include "zyl/Export.h"
#include "zyl/document/DocumentInterface.h"
#include "zyl/uisupport/Alert.h"

namespace rynworkspace::workspace { class TopLevelWindow; }

namespace zyl::document {

// A ready-made base for a document kept in one file: saving (asking for a name when it
// has none), its title, its dirty flag and the question before closing a changed
// document. The host supplies Close and SaveToFile; SaveToFile clears the dirty flag
// (SetDirty(false)) when it succeeds.
class ZYL_API FileBasedDocument : public DocumentInterface
{
public:
    // A clean document without a file.
    FileBasedDocument();
    FileBasedDocument(const FileBasedDocument&) = default;
    FileBasedDocument& operator=(const FileBasedDocument&) = default;
    ~FileBasedDocument() override;

    // Writes to the document's file; a document without one asks for a name (SaveAs).
    void Save() override;
    // A clean document may close. For a dirty one the user is asked: Yes saves and closes
    // only when the save cleared the dirty flag, No closes without saving, Cancel keeps it.
    bool CanClose() override;
    // The file's name, or the localised "Untitled" for a document without a file.
    ryncore::UTF16String GetTitle() const override;

    // Asks for a file name and saves there. A cancelled dialog changes nothing; a save
    // that throws leaves the document with its former file.
    virtual void SaveAs();
    // Marks the document as changed or saved; nothing is notified.
    virtual void SetDirty(bool inDirty);

protected:
    // Asks for the name to save under, with inWindow (or nothing) as the dialog's owner;
    // empty when the user cancelled.
    virtual ryncore::UTF16String GetSaveFileNameFromDialog(rynworkspace::workspace::TopLevelWindow* inWindow);
    // Asks whether to save the changes before closing: Yes, No or Cancel.
    virtual uisupport::Alert::Response SaveBeforeCloseMessage() const;

    void SetFile(const ryncore::filesupport::File& inFile) { mFile = inFile; }

private:
    bool DoIsFileBacked() const override;
    bool DoIsDirty() const override;
    ryncore::filesupport::File DoGetProjectFile() const override;

    bool mDirty = false;
    ryncore::filesupport::File mFile;
};

} // namespace zyl::document
