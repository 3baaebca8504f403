/*
 * Builds two sample lists over the zyl widgets: a two-column list of generated takes and a folder
 * tree inside a scroll view. The takes list is its own controller: rows carry only an id, and the
 * cell text is looked up by that id in name and length tables filled before the rows go in. The
 * folder tree is an overlay installed on a track view, and its hierarchy is built once that chain
 * is in place. The remaining methods read the widgets' geometry and root entry to count, name or
 * reveal rows.
 */
#include "Lists.h"

#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/sharedui/UIShellTrackView.h"
#include "zyl/trackview/RYNPlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/controls/UI_ScrollView.h"

#include <cstdio>
#include <iterator>

namespace sample {

namespace {

constexpr std::uint32_t kNameColumn = 1;
constexpr std::uint32_t kLengthColumn = 2;

ryncore::UTF16String Ascii(const char* inText)
{
    return ryncore::utility::UTF8to16(inText);
}

} // namespace

TakesList::TakesList(std::uint32_t inCount, const rynui::pictor::SupplierInterface& inSupplier)
    : mList(new zyl::UIMultiTreeList(this))
{
    mNames.reserve(inCount);
    mLengths.reserve(inCount);
    for (std::uint32_t id = 0; id < inCount; ++id)
    {
        char text[32];
        // Zero padding makes text order match number order up to 999999: "Take 000009" sorts
        // before "Take 000010".
        std::snprintf(text, sizeof text, "Take %06u", static_cast<unsigned>(id + 1));
        mNames.push_back(Ascii(text));
        // Lengths run from 5 to 604 seconds: id 20 gives 740 % 600 + 5 = 145, shown as "2:25".
        const unsigned seconds = (id * 37u) % 600u + 5u;
        std::snprintf(text, sizeof text, "%u:%02u", seconds / 60u, seconds % 60u);
        mLengths.push_back(Ascii(text));
    }

    mList->UI_SetDrawSupplier(&inSupplier);
    mList->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 420.0f, 240.0f));
    zyl::UIMultiTreeListView* view = mList->GetTreeControl();
    view->InsertColumn(kNameColumn, 240.0f, 60.0f, u"Name", zyl::hierarchyview::CompareFxnPtr());
    view->InsertColumn(kLengthColumn, 160.0f, 40.0f, u"Length", zyl::hierarchyview::CompareFxnPtr());
    view->SetHasIcons(false);
    view->Init();
    view->SetSortColumn(0);

    // Scattered: every 7919th take in turn, which reaches each once since 7919 is prime.
    zyl::UIMultiTreeListView::NodeList rows;
    rows.reserve(inCount);
    for (std::uint32_t index = 0; index < inCount; ++index)
    {
        // The product is taken in 64 bits because it passes 32 bits from index 542363 on. With ten
        // takes the ids run 0, 9, 8, 7 and so on; with none the loop body, and so the modulo,
        // never runs.
        const auto id = static_cast<std::uint32_t>((static_cast<std::uint64_t>(index) * 7919u) % inCount);
        rows.emplace_back(new zyl::UIMultiTreeListNode(view, id, false, nullptr));
    }
    view->InsertItems(rows);
}

TakesList::~TakesList()
{
    // The list holds a plain pointer to this object as its controller, so it is cleared before the
    // object goes, in case the list lives on elsewhere.
    mList->GetTreeControl()->SetController(nullptr);
}

// Walks the rows of the geometry and leaves out the root entry, which is not a take.
std::size_t TakesList::ShownRows() const
{
    const zyl::hierarchyview::HierarchyGeometry* geometry = mList->GetTreeControl()->GetGeometry();
    std::size_t rows = 0;
    for (auto row = geometry->begin(); row != geometry->end(); ++row)
        rows += *row != mList->GetTreeControl()->GetRootEntry() ? 1 : 0;
    return rows;
}

// Goes by the order of the root's children, not by id; an empty list gives an empty name.
ryncore::UTF16String TakesList::LastRowName() const
{
    const auto& children = mList->GetTreeControl()->GetRootEntry()->GetChildren();
    ryncore::UTF16String name;
    if (!children.empty())
        children.back()->GetCellText(kNameColumn, name);
    return name;
}

bool TakesList::RevealLastRow()
{
    const auto& children = mList->GetTreeControl()->GetRootEntry()->GetChildren();
    if (children.empty())
        return false;
    return mList->GetTreeControl()->RevealItemIfNotInView(
        zyl::UIMultiTreeListView::NodeP(dynamic_cast<zyl::UIMultiTreeListNode*>(children.back().get())));
}

void TakesList::GetCellTextForNode(zyl::UIMultiTreeListView*, const boost::intrusive_ptr<zyl::UIMultiTreeListNode>& inNode,
    std::uint32_t& inAttribute, ryncore::UTF16String& outText)
{
    // The id is the index into both tables. An id past the end leaves outText as the caller passed
    // it, and a column other than the length gets the name.
    const std::uint32_t id = inNode->GetID();
    if (id < mNames.size())
        outText = inAttribute == kLengthColumn ? mLengths[id] : mNames[id];
}

FolderTree::FolderTree(const rynui::pictor::SupplierInterface& inSupplier)
{
    const boost::intrusive_ptr<zyl::trackview::RYNPlatformView> view(new zyl::trackview::RYNPlatformView);
    auto track = std::make_unique<zyl::trackview::TrackView>(*view, false, 1.0f, 1.0f);
    zyl::trackview::TrackView* trackView = track.get();
    mTrackView = trackView;
    view->SetTrackView(track);
    mScroll = new rynui::controls::UI_ScrollView(ryncore::utility::OptionFlags(0), view);
    mScroll->UI_SetDrawSupplier(&inSupplier);
    mScroll->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 300.0f, 240.0f));
    auto tree = std::make_unique<zyl::sharedui::UIShellTrackView>(trackView, &mFolderSettings, true);
    mTree = tree.get();
    // The raw pointer in mTree is taken before this move, which leaves tree null.
    std::unique_ptr<zyl::trackview::Overlay> overlay = std::move(tree);
    trackView->InstallOverlay(overlay, false);
    mTree->BuildHierarchy();
}

FolderTree::~FolderTree() = default;

// A linear search by entry address that stops at the first match; an entry without a row in the
// geometry scrolls nothing.
void FolderTree::RevealRow(const zyl::hierarchyview::HierarchyEntryBase* inEntry) const
{
    const zyl::hierarchyview::HierarchyGeometry* geometry = mTree->GetGeometry();
    for (auto row = geometry->begin(); row != geometry->end(); ++row)
    {
        if (*row == inEntry)
            return static_cast<void>(mTrackView->RevealRectIfNotInView(geometry->GetRowRect(row), false));
    }
}

} // namespace sample
