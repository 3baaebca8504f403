/*
 * Lets layouts create, save and load a multi-column tree list. CreateNode makes a list with three
 * sample columns and a shared placeholder controller that supplies the cell texts; ReadSection
 * later replaces those columns with the titles found in a property section, and WriteSection
 * stores the titles and settings under the same keys. Reading checks the column count before it
 * touches the list, and a missing value falls back to a default. The helper functions hold the
 * rules for defaults, limits and titles that the adapter relies on.
 */
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListController.h"
#include "zyl/sharedui/UIMultiTreeListNode.h"
#include "zyl/sharedui/UIMultiTreeListView.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/utility/DynamicCastOrThrow.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zyl {

namespace {

using ryncore::UTF16String;
using ryncore::proplist::PropList;

// The cells of lists that layouts build, until their owner gives them a controller:
// "Lala" and the row's id in every column.
class Adapter_UIMultiTreeListController : public UIMultiTreeListController
{
public:
    void GetCellTextForNode(UIMultiTreeListView*, const boost::intrusive_ptr<UIMultiTreeListNode>& inNode,
        std::uint32_t&, UTF16String& outText) override
    {
        outText = u"Lala" + ryncore::utility::AsciiToUTF16(std::to_string(inNode->GetID()));
    }

    // Made on first use and kept until the process ends: lists may outlive the adapter.
    static Adapter_UIMultiTreeListController* Get()
    {
        static auto* controller = new Adapter_UIMultiTreeListController;
        return controller;
    }
};

// Throws for a node of another type, so the section methods use the result without a null check.
// The pointer is borrowed: the node passed in keeps the list alive.
UIMultiTreeList* AsList(const rynui::ui::UI_NodeP& inNode)
{
    return ryncore::utility::DynamicCastOrThrow<UIMultiTreeList>(inNode.get());
}

// The localiser's text for a title used as a key; the title itself when there is none.
UTF16String LocalizedTitle(const UTF16String& inTitle)
{
    const ryncore::config::Localizer* localizer = ryncore::config::Localizer::Get();
    if (localizer == nullptr)
        return inTitle;
    UTF16String localized = localizer->Localize(ryncore::utility::UTF16to8(inTitle).c_str());
    return localized.empty() ? inTitle : localized;
}

constexpr const char* kTooManyColumnsKey =
    "$$$/zyl/sharedui/UIMultiTreeList/TooManyColumns=The layout gives a list ^1 columns; a list holds at most ^2.";
constexpr float kDefaultHeaderHeight = 20.0f;

// A list numbers its columns in 16 bits.
constexpr std::size_t kMaxColumns = std::numeric_limits<std::uint16_t>::max();

// A header height that is no size at all (negative, infinite, not a number) gives the default.
float HeaderHeightOf(const PropList& inSection)
{
    float height = kDefaultHeaderHeight;
    // This counts on GetValue leaving the variable alone when the key is missing. A stored 0 is
    // kept, while -5 or infinity comes back as 20.
    inSection.GetValue("headerHeight", height);
    return std::isfinite(height) && height >= 0.0f ? height : kDefaultHeaderHeight;
}

// The by-value default doubles as the output variable: GetValue overwrites it when the key is
// present, and otherwise the caller's default is returned as it came in.
template <class T>
T ValueOr(const PropList& inSection, const char* inKey, T inDefault)
{
    inSection.GetValue(inKey, inDefault);
    return inDefault;
}

void RequireColumnCount(std::size_t inCount)
{
    // The limit itself is allowed: 65535 columns pass and 65536 throw. The count is clamped before
    // the cast, so that a size beyond the 32-bit range appears in the message as 2147483647 and
    // not as a negative number.
    if (inCount > kMaxColumns)
        ryncore::config::ThrowError(1, kTooManyColumnsKey, rynui::ui::kLayoutErrorNumber, rynui::ui::kLayoutBadSection,
            false, static_cast<std::int32_t>(std::min<std::size_t>(inCount, std::numeric_limits<std::int32_t>::max())),
            static_cast<std::int32_t>(kMaxColumns));
}

// Replaces every column by one per title, 100.0 wide, in order.
void ReplaceColumns(UIMultiTreeListView& ioView, std::vector<UTF16String> inTitles)
{
    // A section without titles still yields one column with a blank title, so the list is never
    // left without columns. The vector is taken by value, which keeps this addition out of the
    // caller's copy.
    if (inTitles.empty())
        inTitles.emplace_back();
    while (ioView.GetNumberOfColumns() > 0)
        ioView.RemoveColumn(0);
    std::uint32_t attribute = 0;
    // Attributes restart at 0, so the titles Name and Size become columns 0 and 1. These numbers
    // must follow the title order, because the first title is the one that ends up as column 0.
    for (const UTF16String& title : inTitles)
    {
        const UTF16String text = LocalizedTitle(title);
        ioView.InsertColumn(attribute++, 100.0f, 20.0f, text.c_str(), hierarchyview::CompareFxnPtr());
    }
}

// Lets layouts hold a multi-column tree list: its section keeps the column titles, the
// header's height and visibility and the list's flags.
class UIMultiTreeListViewAdapter : public rynui::ui::UI_NodeAdapterBase
{
public:
    UIMultiTreeListViewAdapter()
        : UI_NodeAdapterBase("zyl::UIMultiTreeList", rynui::ui::GetUI_SubViewAdapter(), true, false)
    {
    }

    std::vector<ryncore::UTF8String> ListSectionKeys() const override
    {
        return {"columns", "headerHeight", "showHeader", "hasIcons", "fullRowSelect", "wantsDropFudge",
            "isFlatList"};
    }

    void WriteSection(const rynui::ui::UI_NodeP& inNode, PropList& ioSection) const override
    {
        UIMultiTreeList* list = AsList(inNode);
        UIMultiTreeListView& view = *list->GetTreeControl();
        std::vector<UTF16String> titles;
        // The 16-bit counter ends only while the column count fits in 16 bits. With 65535 columns
        // it stops at 65535; with 65536 it would wrap to 0 and loop forever, which is what the
        // limit in RequireColumnCount rules out for loaded lists.
        for (std::uint16_t column = 0; column < view.GetNumberOfColumns(); ++column)
        {
            UTF16String title;
            view.GetColumnDescriptor(column, title);
            titles.push_back(title);
        }
        ioSection.SetValue("columns", titles);
        ioSection.SetValue("headerHeight", list->GetHeaderHeight());
        ioSection.SetValue("showHeader", list->GetShowHeader());
        ioSection.SetValue("hasIcons", view.GetHasIcons());
        ioSection.SetValue("fullRowSelect", view.GetFullRowSelect());
        ioSection.SetValue("wantsDropFudge", view.GetWantsDropFudge());
        ioSection.SetValue("isFlatList", view.GetIsFlatList());
    }

    void ReadSection(const rynui::ui::UI_NodeP& inNode, const PropList& inSection) const override
    {
        UIMultiTreeList* list = AsList(inNode);
        UIMultiTreeListView& view = *list->GetTreeControl();
        const std::vector<UTF16String> titles = ValueOr(inSection, "columns", std::vector<UTF16String>());
        // Refused before the list changes at all.
        RequireColumnCount(titles.size());
        list->SetHeaderHeight(HeaderHeightOf(inSection));
        // The flags are written even when their keys are missing, so a sparse section resets them
        // to true whatever the list held before.
        list->SetShowHeader(ValueOr(inSection, "showHeader", true));
        view.SetHasIcons(ValueOr(inSection, "hasIcons", true));
        view.SetFullRowSelect(ValueOr(inSection, "fullRowSelect", true));
        view.SetWantsDropFudge(ValueOr(inSection, "wantsDropFudge", true));
        // Unlike the other flags, this one defaults to the view's current value, so a section
        // without the key leaves the list flat or nested as it was.
        view.SetIsFlatList(ValueOr(inSection, "isFlatList", view.GetIsFlatList()));
        // The columns are replaced before the hierarchy is rebuilt and resized, so both steps work
        // with the new set. Sorting by column 0 comes last and has a column to name, since
        // ReplaceColumns leaves at least one.
        ReplaceColumns(view, titles);
        view.BuildHierarchy();
        view.ResizeHierarchy();
        view.SetSortColumn(0);
    }

    bool LaysOutChildren() const override { return false; }

    ryncore::geom::PointT<float> GetDefaultSize() const override { return {200.0f, 200.0f}; }

    rynui::ui::UI_NodeP CreateNode() const override
    {
        UIMultiTreeListController* controller = Adapter_UIMultiTreeListController::Get();
        // The smart pointer owns the list from the start, so an exception during the set-up below
        // releases it. The controller is shared by all lists made here and is not theirs to
        // delete.
        const boost::intrusive_ptr<UIMultiTreeList> list(new UIMultiTreeList(controller));
        list->UI_Show(true);
        UIMultiTreeListView& view = *list->GetTreeControl();
        view.InsertColumn(0, 200.0f, 15.0f, u"Column 1", hierarchyview::CompareFxnPtr());
        view.InsertColumn(1, 100.0f, 15.0f, u"Column 2", hierarchyview::CompareFxnPtr());
        view.InsertColumn(2, 160.0f, 15.0f, u"Column 3", hierarchyview::CompareFxnPtr());
        view.Init();
        return list;
    }
};

// Constructing this object at start-up runs the base constructor with the type name that stands
// for the list in layouts.
const UIMultiTreeListViewAdapter sAdapter;

} // namespace

} // namespace zyl
