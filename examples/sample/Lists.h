#pragma once

// The sample's lists: a multi-column list of every take of the session, and a file-system
// tree of the session's files.

#include "zyl/sharedui/UIMultiTreeListController.h"

#include "ryncore/proplist/PropList.h"
#include "ryncore/utility/UTFString.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace rynui::controls { class UI_ScrollView; }
namespace rynui::pictor { class SupplierInterface; }
namespace ryncore::filesupport { class Dir; }
namespace zyl { class UIMultiTreeList; }
namespace zyl::hierarchyview { class HierarchyEntryBase; }
namespace zyl::trackview { class TrackView; }
namespace zyl::sharedui { class UIShellTrackView; }

namespace sample {

// The takes: a name and a length each, in a list with a column for each.
class TakesList : public zyl::UIMultiTreeListController
{
public:
    // A list of inCount takes, 420 by 240, added in a scattered order and sorted by name.
    TakesList(std::uint32_t inCount, const rynui::pictor::SupplierInterface& inSupplier);
    ~TakesList();

    zyl::UIMultiTreeList& List() const { return *mList; }
    // How many rows the list shows, and the name of the last one.
    std::size_t ShownRows() const;
    ryncore::UTF16String LastRowName() const;
    // Scrolls to the last row; true when that took scrolling.
    bool RevealLastRow();

    void GetCellTextForNode(zyl::UIMultiTreeListView* inView, const boost::intrusive_ptr<zyl::UIMultiTreeListNode>& inNode,
        std::uint32_t& inAttribute, ryncore::UTF16String& outText) override;

private:
    std::vector<ryncore::UTF16String> mNames;
    std::vector<ryncore::UTF16String> mLengths;
    boost::intrusive_ptr<zyl::UIMultiTreeList> mList;
};

// A file-system tree in a scroll view of 300 by 240, built at once.
class FolderTree
{
public:
    explicit FolderTree(const rynui::pictor::SupplierInterface& inSupplier);
    ~FolderTree();

    rynui::controls::UI_ScrollView& View() const { return *mScroll; }
    zyl::sharedui::UIShellTrackView& Tree() const { return *mTree; }
    // Scrolls the least distance that shows the entry's row, if it is shown.
    void RevealRow(const zyl::hierarchyview::HierarchyEntryBase* inEntry) const;

private:
    ryncore::proplist::PropList mFolderSettings;
    boost::intrusive_ptr<rynui::controls::UI_ScrollView> mScroll;
    zyl::sharedui::UIShellTrackView* mTree = nullptr;
    zyl::trackview::TrackView* mTrackView = nullptr;
};

} // namespace sample
