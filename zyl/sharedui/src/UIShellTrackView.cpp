#include "zyl/sharedui/UIShellTrackView.h"

#include "zyl/sharedui/UIShellRootNode.h"
#include "zyl/trackview/TrackView.h"

#include "ryncore/filesupport/Dir.h"
#include "ryncore/filesupport/File.h"
#include "ryncore/utility/FoldCase.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace zyl::sharedui {

using hierarchyview::HierarchyEntryBase;
using hierarchyview::HierarchyEntryPtr;
using ryncore::filesupport::Dir;

namespace {

// Only A to Z: tolower of a UTF-16 unit above 255 would be undefined, and the C locale
// changes nothing else.
ryncore::UTF16String LowerCase(ryncore::UTF16String inText)
{
    for (char16_t& unit : inText)
    {
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return inText;
}

} // namespace

UIShellTrackView::UIShellTrackView(
    trackview::TrackView* inView, ryncore::proplist::PropList* inFolderSettings, bool inPlainColours)
    : UIShellTrackViewBase(inView, false, inPlainColours), mFolderSettings(inFolderSettings)
{
}

UIShellTrackView::~UIShellTrackView() = default;

void UIShellTrackView::AddFileType(const ryncore::UTF16String& inExtension, bool inReset)
{
    mFileTypes.push_back(LowerCase(inExtension));
    if (inReset)
        Reset();
}

void UIShellTrackView::ClearFileTypes()
{
    mFileTypes.clear();
    DirtyNodeCache();
    UpdateNodeArea(GetRootEntry());
    Reset();
}

bool UIShellTrackView::CanDisplayFile(const ryncore::filesupport::File& inFile) const
{
    if (mFileTypes.empty())
        return true;
    // Windows file names ignore case: "IMG.TXT" is a ".txt" file, whatever case a layout
    // stored its types in.
    const ryncore::UTF16String extension = ryncore::utility::FoldCase(inFile.GetExtension(true));
    return std::any_of(mFileTypes.begin(), mFileTypes.end(),
        [&extension](const ryncore::UTF16String& inType) { return ryncore::utility::FoldCase(inType) == extension; });
}

std::vector<ryncore::UTF16String> UIShellTrackView::GetFileTypes() const
{
    return std::vector<ryncore::UTF16String>(mFileTypes.begin(), mFileTypes.end());
}

void UIShellTrackView::SetFileTypes(const std::vector<ryncore::UTF16String>& inTypes)
{
    mFileTypes.assign(inTypes.begin(), inTypes.end());
}

void UIShellTrackView::Reset()
{
    HierarchyEntryBase* root = GetRootEntry();
    if (root == nullptr || GetTrackView() == nullptr)
        return;
    const ryncore::geom::FloatRect visible = GetTrackView()->DataArea();
    const hierarchyview::ENodeState rootState = root->GetNodeState();
    DeselectAll();
    ClearRootEntry();
    ResizeHierarchy();
    InvalidateAll();
    if (rootState != hierarchyview::kCollapsed)
        ExpandNode(root, true);
    GetTrackView()->RevealRectIfNotInView(visible, true);
}

bool UIShellTrackView::ExpandAndSelectNode(const Dir& inFolder)
{
    if (!inFolder.Exists() || GetRootEntry() == nullptr)
        return false;
    UIShellHierarchyEntryBase* entry = FindEntryByDir(GetRootEntry(), inFolder);
    if (entry == nullptr)
        entry = OpenDownTo(inFolder);
    if (entry == nullptr)
        return false;
    // Alone: in this single-selection tree a flip could deselect it, or keep another.
    SelectEntry(entry, false);
    RevealIfNotVisible(entry);
    return true;
}

void UIShellTrackView::DoBuildHierarchy()
{
    // The old entries lie in the tree that this build replaces.
    DeselectAll();
    const HierarchyEntryPtr root(
        new UIShellRootNode(hierarchyview::kCollapsed, nullptr, GetSelJunction(), this, GetTrackView()));
    root->SetNodeState(hierarchyview::kExpanded);
    SetRootEntry(root);
}

UIShellHierarchyEntryBase* UIShellTrackView::FindEntryByDir(HierarchyEntryBase* inStart, const Dir& inFolder) const
{
    auto* entry = dynamic_cast<UIShellHierarchyEntryBase*>(inStart);
    if (entry == nullptr)
        return nullptr;
    const Dir shown = entry->GetDir();
    if (shown.Exists() && shown == inFolder)
        return entry;
    for (const HierarchyEntryPtr& child : inStart->GetChildren())
    {
        if (UIShellHierarchyEntryBase* found = FindEntryByDir(child.get(), inFolder))
            return found;
    }
    return nullptr;
}

UIShellHierarchyEntryBase* UIShellTrackView::OpenDownTo(const Dir& inFolder)
{
    std::vector<Dir> chain{inFolder};
    while (!chain.back().IsTopLevelDir())
    {
        Dir parent = chain.back().Parent();
        if (parent == chain.back())
            break;
        chain.push_back(std::move(parent));
    }
    HierarchyEntryBase* from = GetRootEntry();
    for (auto folder = chain.rbegin(); folder != chain.rend(); ++folder)
    {
        UIShellHierarchyEntryBase* found = FindEntryByDir(from, *folder);
        if (found == nullptr || std::next(folder) == chain.rend())
            return found;
        found->SetNodeState(hierarchyview::kExpanded);
        from = found;
    }
    return nullptr;
}

} // namespace zyl::sharedui
