#pragma once

#include "zyl/Export.h"
#include "zyl/sharedui/UIShellHierarchyEntryBase.h"

#include "ryncore/filesupport/File.h"

namespace zyl::sharedui {

// A file of the file-system tree: a leaf that names its folder as its persistent id, so
// that a selection saved on a file restores its folder.
class ZYL_API UIShellFileNode : public UIShellHierarchyEntryBase
{
public:
    UIShellFileNode(const hierarchyview::ENodeState& inState, hierarchyview::HierarchyEntryBase* inParent,
        UIShellSelectionJunction* inJunction, hierarchyview::TreeControlBase* inTree, trackview::TrackView* inView,
        const ryncore::filesupport::File& inFile);
    ~UIShellFileNode() override;

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override;
    // The file's name.
    void GetCellText(const std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;
    // A file neither opens nor closes; building and clearing do nothing.
    bool CanExpand() const override;
    bool CanCollapse() const override;
    void BuildChildList() override;
    void ClearChildList() override;
    // The file's folder.
    ryncore::filesupport::Dir GetDir() const override;
    // The full path of the file's folder in UTF-8.
    ryncore::UTF8String GetPersistentID() const override;

    const ryncore::filesupport::File& GetFile() const { return mFile; }

private:
    ryncore::filesupport::File mFile;
    ryncore::UTF8String mPersistentID;
};

} // namespace zyl::sharedui
