#include "zyl/document/FileBasedDocument.h"

#include "zyl/app/App.h"

#include "ryncore/config/Localizer.h"
#include "rynui/utility/FileUtils.h"
#include "rynworkspace/workspace/Workspace.h"

namespace zyl::document {

namespace {

constexpr const char* kUntitledKey = "$$$/zyl/document/Untitled=Untitled";
constexpr const char* kCloseDocumentTitleKey = "$$$/zyl/document/CloseDocumentTitle=Close Document";
constexpr const char* kSaveBeforeCloseKey =
    "$$$/zyl/document/SaveBeforeClose=The document has been modified. Do you want to save before closing it?";

// The question shows no icon.
constexpr auto kQuestionIcon = static_cast<uisupport::Alert::Icon>(2);

// The application workspace's main window, or null when there is none.
rynworkspace::workspace::TopLevelWindow* MainTopLevelWindow()
{
    const app::App* application = app::App::GetApp();
    if (application == nullptr || application->GetWorkspace() == nullptr)
        return nullptr;
    return application->GetWorkspace()->GetMainTopLevelWindow();
}

} // namespace

FileBasedDocument::FileBasedDocument() : mFile(ryncore::UTF16String()) {}

FileBasedDocument::~FileBasedDocument() = default;

void FileBasedDocument::Save()
{
    if (mFile.FullPath().empty())
        SaveAs();
    else
        SaveToFile(mFile);
}

void FileBasedDocument::SaveAs()
{
    const ryncore::UTF16String path = GetSaveFileNameFromDialog(MainTopLevelWindow());
    if (path.empty())
        return;
    // Until the save succeeds the document still belongs to its former file.
    const ryncore::filesupport::File formerFile = mFile;
    mFile = ryncore::filesupport::File(path);
    try
    {
        Save();
    }
    catch (...)
    {
        mFile = formerFile;
        throw;
    }
}

void FileBasedDocument::SetDirty(bool inDirty)
{
    mDirty = inDirty;
}

bool FileBasedDocument::CanClose()
{
    if (!mDirty)
        return true;
    const uisupport::Alert::Response response = SaveBeforeCloseMessage();
    if (response == uisupport::Alert::Response::kYes)
    {
        Save();
        return !mDirty;
    }
    return response == uisupport::Alert::Response::kNo;
}

ryncore::UTF16String FileBasedDocument::GetTitle() const
{
    const ryncore::UTF16String name = mFile.GetName();
    return name.empty() ? ryncore::config::LocalizeString(kUntitledKey) : name;
}

ryncore::UTF16String FileBasedDocument::GetSaveFileNameFromDialog(rynworkspace::workspace::TopLevelWindow* inWindow)
{
    return rynui::utility::FileUtils::DoSimpleFileDialog(ryncore::UTF8String(""), false, inWindow);
}

uisupport::Alert::Response FileBasedDocument::SaveBeforeCloseMessage() const
{
    return uisupport::Alert::Show(uisupport::Alert::Type::kYesNoCancel, kQuestionIcon,
        ryncore::config::LocalizeString(kCloseDocumentTitleKey), ryncore::config::LocalizeString(kSaveBeforeCloseKey),
        MainTopLevelWindow());
}

bool FileBasedDocument::DoIsFileBacked() const
{
    return mFile.Exists();
}

bool FileBasedDocument::DoIsDirty() const
{
    return mDirty;
}

ryncore::filesupport::File FileBasedDocument::DoGetProjectFile() const
{
    return mFile;
}

} // namespace zyl::document
