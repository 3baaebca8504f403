#pragma once

#include "zyl/Export.h"
#include "zyl/app/App.h"
#include "zyl/app/DocStatusMessage.h"
#include "zyl/document/DocumentFactory.h"

#include "ryncore/filesupport/File.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zyl::document { class DocumentInterface; }

namespace zyl::app {

// An application that works on documents: it holds the current document, plugs the
// document's command attachment into the command chain while it is current, announces
// every change of the current document and every closing (GetDocStatusNotifier), owns the
// document factory and keeps the list of recently used files, which it restores from the
// preferences at start-up and hands back at shut-down. A host derives from
// SingleDocApplication or MultiDocApplication.
class ZYL_API DocumentApplication : public App
{
public:
    using RecentFileIterator = std::vector<ryncore::UTF16String>::iterator;
    using RecentFileConstIterator = std::vector<ryncore::UTF16String>::const_iterator;

    DocumentApplication();
    // Deletes the factory and the recent-file list, not the documents still open: the
    // host closes them first.
    ~DocumentApplication() override;

    // The current document, or null.
    document::DocumentInterface* GetDocument() const { return mDocument; }
    bool HasOpenDocument() const { return mDocument != nullptr; }
    // The factory the host registers its document types with.
    document::DocumentFactory& GetDocumentFactory() { return mDocumentFactory; }

    // How many recent files reach the preferences (4 unless set; 0 or less: none). The
    // list in memory is not cut to it, so the host's menu shows what it chooses.
    void SetMaximumRecentFiles(std::int32_t inMaximum);
    // Puts the file's full path at the front of the recent files (moving it there when it
    // is listed already), then OnRecentFilesChanged.
    void AddRecentFile(const ryncore::filesupport::File& inFile);

    // The process-wide broadcaster of document changes; it lives as long as the process.
    static DocStatusBroadcaster& GetDocStatusNotifier();

protected:
    // Closes every open document, without asking them (CanClose): the host asks first.
    virtual void CloseAnyOpenDocuments() = 0;
    // Makes inDocument (or nothing) the current document. The former one's attachment
    // leaves the chain and its deactivation is announced; the new one's attachment joins
    // the chain and its activation is announced; then the command handlers' change
    // callbacks run. Setting the current document again does nothing.
    virtual void SetDocument(document::DocumentInterface* inDocument);
    // Closes and deletes inDocument (null: nothing): the current document first stops
    // being current, then the closing is announced, then its Close runs and it is deleted
    // however Close ends.
    virtual void CloseDocument(document::DocumentInterface* inDocument);

    // Direct access to the recent files for the host's menu code; none of these calls
    // OnRecentFilesChanged or keeps the maximum.
    RecentFileIterator RecentFilesBegin() { return mRecentFiles.begin(); }
    RecentFileIterator RecentFilesEnd() { return mRecentFiles.end(); }
    RecentFileConstIterator RecentFilesBegin() const { return mRecentFiles.begin(); }
    RecentFileConstIterator RecentFilesEnd() const { return mRecentFiles.end(); }
    std::size_t RecentFilesSize() const { return mRecentFiles.size(); }
    // Inserts inPath before inWhere.
    void RecentFilesInsert(RecentFileIterator inWhere, const ryncore::UTF16String& inPath);
    void RecentFilesPushBack(const ryncore::UTF16String& inPath);
    // Removes the first entry equal to inPath, if any.
    void RecentFilesRemove(const ryncore::UTF16String& inPath);

    // Writes the recent files, at most the maximum, into the preferences; a path that the
    // preferences file cannot carry is passed by.
    void SyncMRUList();
    // Appends the recent files kept in the preferences that are not listed yet, in their
    // order. A missing or malformed entry changes nothing.
    void RestoreMRUList();

    // Restores the recent files, then makes the main window.
    bool InitApplication(const AppInitArgs& inArgs) override;
    // Hands the recent files back to the preferences.
    void TerminateApplication() override;

private:
    // Called when AddRecentFile changed the list; the host redraws its recent-file menu
    // here. Default: nothing.
    virtual void OnRecentFilesChanged();

    // Plumbing: the handler that takes the current document's attachment.
    uisupport::CommandHandler& AttachmentHandler();
    void Deactivate(document::DocumentInterface* inDocument);
    void Activate(document::DocumentInterface* inDocument);
    std::size_t RecentFilesLimit() const;

    // Not owned while open; deleted when closed.
    document::DocumentInterface* mDocument = nullptr;
    document::DocumentFactory mDocumentFactory;
    // Full paths, most recent first.
    std::vector<ryncore::UTF16String> mRecentFiles;
    std::int32_t mMaximumRecentFiles = 4;
};

} // namespace zyl::app
