#pragma once

#include "zyl/Export.h"
#include "zyl/sharedui/UIShellTrackViewBase.h"

#include "ryncore/utility/UTFString.h"

#include <list>
#include <vector>

namespace ryncore::filesupport {
class Dir;
class File;
} // namespace ryncore::filesupport
namespace ryncore::proplist {
class PropList;
}

namespace zyl::sharedui {

class UIShellHierarchyEntryBase;

// The file-system browser: a tree of the desktop, My Documents, My Computer with its
// volumes and every folder below, optionally with the files of chosen types. It remembers
// open folders and the selected entry in folder settings that its owner keeps.
//
// Calling order: construct; install it on its track view; set the folder settings and
// file types; BuildHierarchy; RestoreSelectionState or ExpandAndSelectNode.
class ZYL_API UIShellTrackView : public UIShellTrackViewBase
{
public:
    // The root entry is shown. inFolderSettings may be null, and is never owned.
    UIShellTrackView(trackview::TrackView* inView, ryncore::proplist::PropList* inFolderSettings, bool inPlainColours);
    ~UIShellTrackView() override;

    // The list that open states and the selection are kept in; null keeps nothing. A
    // change takes effect at the next build or expansion.
    void SetFolderSettings(ryncore::proplist::PropList* inFolderSettings) { mFolderSettings = inFolderSettings; }
    ryncore::proplist::PropList* GetFolderSettings() const { return mFolderSettings; }
    // Whether folders show their files (true at first); takes effect at the next build.
    void SetAddFilesAsLeafNodes(bool inAdd) { mAddFilesAsLeafNodes = inAdd; }
    bool CanAddFilesAsLeafNodes() const { return mAddFilesAsLeafNodes; }

    // Shows files with that extension (written with its dot) too, in small letters;
    // inReset rebuilds the entries at once.
    void AddFileType(const ryncore::UTF16String& inExtension, bool inReset);
    // Shows files of every type again, and rebuilds the entries.
    void ClearFileTypes();
    // Whether a file is shown: any file while no type is listed, else one whose extension is
    // listed, in any case.
    bool CanDisplayFile(const ryncore::filesupport::File& inFile) const;
    // The listed types, and all of them replaced as given (no lower-casing), as layouts
    // store them; nothing is rebuilt.
    std::vector<ryncore::UTF16String> GetFileTypes() const;
    void SetFileTypes(const std::vector<ryncore::UTF16String>& inTypes);

    // Rebuilds every entry below the root, keeping the scroll position and the root's open
    // state; folders reopen as the folder settings say. Nothing before the first build.
    void Reset();
    // Opens the tree down to inFolder through the entries that exist now, selects it alone
    // and scrolls to it. False, selecting nothing, for a folder that does not exist or
    // cannot be reached.
    bool ExpandAndSelectNode(const ryncore::filesupport::Dir& inFolder);
    // The first entry, depth first from inStart (itself included), that shows inFolder, an
    // existing folder; null when none does. A non-shell entry ends its branch.
    UIShellHierarchyEntryBase* FindEntryByDir(
        hierarchyview::HierarchyEntryBase* inStart, const ryncore::filesupport::Dir& inFolder) const;

    // Records the selected entry's persistent id under "LastSel", or removes the key when
    // nothing is selected. Nothing without folder settings.
    void SaveSelectionState();
    // Selects the entry recorded under "LastSel", opening the tree to its folder when need
    // be; else the root.
    void RestoreSelectionState();
    // The first entry, depth first from inStart (itself included), whose persistent id is
    // inID byte for byte; null when none. A non-shell entry ends its branch.
    hierarchyview::HierarchyEntryBase* FindEntryByPersistentID(
        hierarchyview::HierarchyEntryBase* inStart, const ryncore::UTF8String& inID) const;

protected:
    // A new root entry for the desktop, opened at once.
    void DoBuildHierarchy() override;

private:
    // Opens the entries of inFolder's parents, top-level folder first; the entry of
    // inFolder, or null when a folder of the chain has none.
    UIShellHierarchyEntryBase* OpenDownTo(const ryncore::filesupport::Dir& inFolder);

    std::list<ryncore::UTF16String> mFileTypes;
    ryncore::proplist::PropList* mFolderSettings;
    bool mAddFilesAsLeafNodes = true;
};

} // namespace zyl::sharedui
