#include "zyl/app/DocumentApplication.h"

#include "zyl/document/DocumentInterface.h"
#include "zyl/uisupport/CommandAttachment.h"

#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

#include <algorithm>
#include <memory>

namespace zyl::app {

namespace {

const char* const kRecentFilesKey = "App.RecentFiles";

// The attachment of a document that has one; null otherwise.
uisupport::CommandAttachment* AttachmentOf(const document::DocumentInterface& inDocument)
{
    return inDocument.HasAttachment() ? inDocument.GetCommandAttachment() : nullptr;
}

bool Contains(const std::vector<ryncore::UTF16String>& inList, const ryncore::UTF16String& inPath)
{
    return std::find(inList.begin(), inList.end(), inPath) != inList.end();
}

} // namespace

DocumentApplication::DocumentApplication() = default;

DocumentApplication::~DocumentApplication() = default;

DocStatusBroadcaster& DocumentApplication::GetDocStatusNotifier()
{
    // Made once and never destroyed, so nothing broadcasts on a dead object at exit.
    static DocStatusBroadcaster* sNotifier = new DocStatusBroadcaster;
    return *sNotifier;
}

void DocumentApplication::SetDocument(document::DocumentInterface* inDocument)
{
    if (inDocument == mDocument)
        return;
    if (mDocument != nullptr)
        Deactivate(mDocument);
    mDocument = inDocument;
    if (mDocument != nullptr)
        Activate(mDocument);
    NotifyCurrHandlerChanged();
}

// The attachment leaves whichever handler holds it now: the host may have moved it, or
// a destroyed handler may have let it go.
void DocumentApplication::Deactivate(document::DocumentInterface* inDocument)
{
    if (uisupport::CommandAttachment* attachment = AttachmentOf(*inDocument))
    {
        if (uisupport::CommandHandler* holder = attachment->GetContainingHandler())
            holder->RemoveAttachment(attachment);
    }
    GetDocStatusNotifier().Broadcast(DocStatusMessage(false, false, inDocument));
}

void DocumentApplication::Activate(document::DocumentInterface* inDocument)
{
    if (uisupport::CommandAttachment* attachment = AttachmentOf(*inDocument))
        AttachmentHandler().AddAttachment(attachment);
    GetDocStatusNotifier().Broadcast(DocStatusMessage(false, true, inDocument));
}

// The parent of the application's own handler, or that handler itself when it has none:
// a parent set to null, or destroyed, gives the attachment back to the application.
uisupport::CommandHandler& DocumentApplication::AttachmentHandler()
{
    uisupport::CommandHandler* parent = GetParentHandler();
    return parent != nullptr ? *parent : *this;
}

void DocumentApplication::CloseDocument(document::DocumentInterface* inDocument)
{
    if (inDocument == nullptr)
        return;
    if (inDocument == mDocument)
    {
        SetDocument(nullptr);
        // A document about to be deleted must not stay current, whatever an override did.
        if (inDocument == mDocument)
            DocumentApplication::SetDocument(nullptr);
    }
    const std::unique_ptr<document::DocumentInterface> closing(inDocument);
    GetDocStatusNotifier().Broadcast(DocStatusMessage(true, false, inDocument));
    closing->Close();
}

void DocumentApplication::SetMaximumRecentFiles(std::int32_t inMaximum)
{
    mMaximumRecentFiles = inMaximum;
}

void DocumentApplication::AddRecentFile(const ryncore::filesupport::File& inFile)
{
    const ryncore::UTF16String path = inFile.FullPath();
    std::vector<ryncore::UTF16String> files = mRecentFiles;
    const auto listed = std::find(files.begin(), files.end(), path);
    if (listed != files.end())
        files.erase(listed);
    files.insert(files.begin(), path);
    mRecentFiles.swap(files);
    OnRecentFilesChanged();
}

void DocumentApplication::RecentFilesInsert(RecentFileIterator inWhere, const ryncore::UTF16String& inPath)
{
    mRecentFiles.insert(inWhere, inPath);
}

void DocumentApplication::RecentFilesPushBack(const ryncore::UTF16String& inPath)
{
    mRecentFiles.push_back(inPath);
}

void DocumentApplication::RecentFilesRemove(const ryncore::UTF16String& inPath)
{
    const auto listed = std::find(mRecentFiles.begin(), mRecentFiles.end(), inPath);
    if (listed != mRecentFiles.end())
        mRecentFiles.erase(listed);
}

// A path that the settings file cannot carry (a name with a control character, or an
// unpaired surrogate on Windows) is left out: kept, it would fail every save of the settings.
void DocumentApplication::SyncMRUList()
{
    std::vector<ryncore::UTF16String> kept;
    for (const ryncore::UTF16String& path : mRecentFiles)
    {
        if (kept.size() == RecentFilesLimit())
            break;
        if (ryncore::proplist::utils::CanWriteText(path))
            kept.push_back(path);
    }
    GetZylPrivateSettings().SetValue(kRecentFilesKey, kept);
}

// Empty entries name no file and are passed by.
void DocumentApplication::RestoreMRUList()
{
    std::vector<ryncore::UTF16String> stored;
    if (!GetZylPrivateSettings().GetValue(kRecentFilesKey, stored))
        return;
    for (const ryncore::UTF16String& path : stored)
    {
        if (!path.empty() && !Contains(mRecentFiles, path))
            mRecentFiles.push_back(path);
    }
}

bool DocumentApplication::InitApplication(const AppInitArgs& inArgs)
{
    RestoreMRUList();
    return OS_AppBase::InitApplication(inArgs);
}

void DocumentApplication::TerminateApplication()
{
    SyncMRUList();
}

void DocumentApplication::OnRecentFilesChanged() {}

std::size_t DocumentApplication::RecentFilesLimit() const
{
    return mMaximumRecentFiles > 0 ? static_cast<std::size_t>(mMaximumRecentFiles) : 0;
}

} // namespace zyl::app
