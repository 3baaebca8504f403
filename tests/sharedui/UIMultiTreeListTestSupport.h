/*
 * Builds a complete list around a recording controller, so that tests can add rows and read back
 * what was laid out and reported. Row() files the name under the node's id in the controller, and
 * the view later asks the controller for the text by that id, so the id ties the two together.
 * ListParts owns all of it, and its members are declared in the order in which they depend on each
 * other.
 */
#pragma once

#include "zyl/hierarchyview/HierarchyGeometry.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/trackview/PlatformScrollView.h"
#include "zyl/trackview/RYNPlatformView.h"

#include "rynui/pictor/RecordingSupplier.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mtltest {

using NodeP = zyl::UIMultiTreeListView::NodeP;

// Column 1 shows each row's name, column 2 a one-letter kind; it records what the list
// tells it and answers its events as told.
class TestController : public zyl::UIMultiTreeListController
{
public:
    void GetCellTextForNode(zyl::UIMultiTreeListView*, const NodeP& inNode, std::uint32_t& inAttribute,
        std::u16string& outText) override
    {
        // Looking up an id that was never named adds an empty name for it. Every attribute other
        // than 1 shows the letter k.
        outText = inAttribute == 1 ? names[inNode->GetID()] : u"k";
    }
    void OnSelectionChanged(zyl::UIMultiTreeListView*, const zyl::selection::NodeList& inAffected) override
    {
        selectionChanges.push_back(inAffected);
    }
    bool OnDoubleClick(ryncore::utility::ModifierFlags, const ryncore::geom::FloatPoint&,
        zyl::UIMultiTreeListNode* inNode) override
    {
        // Null is recorded as well, for a click that hit no row.
        doubleClicked.push_back(inNode);
        return handles;
    }
    bool OnKeyEvent(const rynui::ui::KeyboardEvent&) override
    {
        ++keys;
        return handles;
    }
    void OnGainedKeyFocus() override { focus += "+"; }
    void OnLostKeyFocus() override { focus += "-"; }
    void OnSizeChanged() override { ++sizeChanges; }

    // Keyed by node id, so two rows with the same id share the name given last.
    std::map<std::uint32_t, std::u16string> names;
    std::vector<zyl::selection::NodeList> selectionChanges;
    std::vector<zyl::UIMultiTreeListNode*> doubleClicked;
    // The answer to double clicks and key events alike; false lets the view go on with them.
    bool handles = true;
    int keys = 0;
    // One sign for each change, in order, so +- means gained and then lost.
    std::string focus;
    int sizeChanges = 0;
};

// A 300 by 200 list with a drawing surface, its name column 100 wide and its kind column
// 400 wide (wider than the view), initialised and sorted by name.
struct ListParts
{
    ListParts()
    {
        list->UI_SetDrawSupplier(&supplier);
        list->UI_SetLocalRectF(ryncore::geom::FloatRect(0.0f, 0.0f, 300.0f, 200.0f));
        view->InsertColumn(1, 100.0f, 15.0f, u"Name", zyl::hierarchyview::CompareFxnPtr());
        view->InsertColumn(2, 400.0f, 15.0f, u"Kind", zyl::hierarchyview::CompareFxnPtr());
        view->Init();
        // Counted by position from zero, unlike the attributes 1 and 2 given to the columns, so 0
        // is the name column.
        view->SetSortColumn(0);
    }

    NodeP Row(std::uint32_t inID, const std::u16string& inName, zyl::hierarchyview::HierarchyEntryBase* inParent = nullptr,
        bool inCanExpand = false)
    {
        // Named before the node exists, so a request for its text finds the name at once. The node
        // is not inserted; that is left to the caller.
        controller.names[inID] = inName;
        return NodeP(new zyl::UIMultiTreeListNode(view, inID, inCanExpand, inParent));
    }

    zyl::trackview::RYNPlatformView& ListView() const
    {
        // Casting to a reference throws on another type, so a changed structure fails here and not
        // through a null pointer later.
        return dynamic_cast<zyl::trackview::RYNPlatformView&>(*list->GetListScrollView()->GetContentView());
    }
    zyl::trackview::RYNPlatformView& HeaderView() const
    {
        auto& scroll = dynamic_cast<rynui::controls::UI_ScrollView&>(*list->ChildGet(1));
        return dynamic_cast<zyl::trackview::RYNPlatformView&>(*scroll.GetContentView());
    }

    // The names of the shown rows, top to bottom.
    std::vector<std::u16string> ShownNames() const
    {
        std::vector<std::u16string> names;
        const zyl::hierarchyview::HierarchyGeometry* geometry = view->GetGeometry();
        for (auto row = geometry->begin(); row != geometry->end(); ++row)
        {
            // The root has a place in the geometry too, but it is not a row of the test.
            if (*row == view->GetRootEntry())
                continue;
            std::u16string name;
            (*row)->GetCellText(1, name);
            names.push_back(name);
        }
        return names;
    }

    TestController controller;
    rynui::pictor::RecordingSupplier supplier;
    // Takes the controller's address, so the controller has to stand above it; it is then also
    // destroyed after the list.
    boost::intrusive_ptr<zyl::UIMultiTreeList> list{new zyl::UIMultiTreeList(&controller)};
    // Not owned; valid only as long as the list.
    zyl::UIMultiTreeListView* view = list->GetTreeControl();
};

} // namespace mtltest
