#include "zyl/sharedui/ShortcutCommandList.h"

#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include "ryncore/debug/Contract.h"
#include "ryncore/proplist/PropList.h"

#include <algorithm>
#include <cmath>

namespace zyl::sharedui {

namespace {

// The list's text is drawn at this size; a text is 0.6 of it wide per unit.
constexpr float kFontSize = 11.0f;
constexpr float kCharWidth = 0.6f * kFontSize;
// Room around a cell's text.
constexpr float kCellPadding = 8.0f;
constexpr float kDefaultColumnWidth = 100.0f;

const ShortcutCommandListAdapter* const sAdapter = &ShortcutCommandListAdapter::Get();

} // namespace

ShortcutListController::~ShortcutListController() = default;

ShortcutCommandList::ShortcutCommandList() = default;

ShortcutCommandList::~ShortcutCommandList() = default;

void ShortcutCommandList::Init()
{
    mSelected.reset();
    mWidths.assign(mTitles.size(), kDefaultColumnWidth);
}

void ShortcutCommandList::SetColumnTitles(const std::vector<ryncore::UTF16String>& inTitles)
{
    mTitles = inTitles;
    mWidths.assign(mTitles.size(), kDefaultColumnWidth);
}

float ShortcutCommandList::GetColumnWidth(std::size_t inColumn) const
{
    RYN_REQUIRE(inColumn < mWidths.size());
    return mWidths[inColumn];
}

void ShortcutCommandList::SetColumnWidth(std::size_t inColumn, float inWidth)
{
    RYN_REQUIRE(inColumn < mWidths.size());
    mWidths[inColumn] = std::max(inWidth, 0.0f);
    UI_Invalidate();
}

void ShortcutCommandList::SizeColumnToMaxStringLength(std::size_t inColumn)
{
    RYN_REQUIRE(inColumn < mWidths.size());
    std::size_t longest = mTitles[inColumn].size();
    for (const ShortcutListNodeP& node : mNodes)
        longest = std::max(longest, GetCellText(*node, inColumn).size());
    SetColumnWidth(inColumn, static_cast<float>(longest) * kCharWidth + kCellPadding);
}

void ShortcutCommandList::SortIsAscending(bool inAscending)
{
    mAscending = inAscending;
    UI_Invalidate();
}

void ShortcutCommandList::InsertItem(const ShortcutListNodeP& inNode)
{
    RYN_REQUIRE(inNode != nullptr && !Holds(inNode));
    RYN_REQUIRE(inNode->GetParent() == nullptr || Holds(inNode->GetParent()));
    mNodes.push_back(inNode);
    UI_Invalidate();
}

void ShortcutCommandList::RemoveItems()
{
    mNodes.clear();
    mSelected.reset();
    UI_Invalidate();
}

bool ShortcutCommandList::Holds(const ShortcutListNodeP& inNode) const
{
    return std::find(mNodes.begin(), mNodes.end(), inNode) != mNodes.end();
}

std::vector<ShortcutListNodeP> ShortcutCommandList::GetRows() const
{
    std::vector<ShortcutListNodeP> rows;
    AppendRows(nullptr, rows);
    return rows;
}

// The texts are asked once per sort, so a controller's answers stay consistent within it.
void ShortcutCommandList::AppendRows(const ShortcutListNodeP& inParent, std::vector<ShortcutListNodeP>& ioRows) const
{
    std::vector<std::pair<ryncore::UTF16String, ShortcutListNodeP>> children;
    for (const ShortcutListNodeP& node : mNodes)
    {
        if (node->GetParent() == inParent)
            children.emplace_back(GetCellText(*node, 0), node);
    }
    std::stable_sort(children.begin(), children.end(), [this](const auto& inLeft, const auto& inRight) {
        return mAscending ? inLeft.first < inRight.first : inRight.first < inLeft.first;
    });
    for (const auto& child : children)
    {
        ioRows.push_back(child.second);
        AppendRows(child.second, ioRows);
    }
}

std::vector<ShortcutListNodeP> ShortcutCommandList::GetSelected() const
{
    return mSelected != nullptr ? std::vector<ShortcutListNodeP>{mSelected} : std::vector<ShortcutListNodeP>();
}

void ShortcutCommandList::Select(const ShortcutListNodeP& inNode)
{
    RYN_REQUIRE(inNode == nullptr || Holds(inNode));
    mSelected = inNode;
    UI_Invalidate();
    if (mController != nullptr)
        mController->OnSelectionChanged(*this, GetSelected());
}

ryncore::UTF16String ShortcutCommandList::GetCellText(const ShortcutListNode& inNode, std::size_t inColumn) const
{
    ryncore::UTF16String text;
    // The controller is told which list asks; asking changes nothing in the list.
    if (mController != nullptr)
        mController->GetCellTextForNode(const_cast<ShortcutCommandList&>(*this), inNode, inColumn, text);
    return text;
}

bool ShortcutCommandList::UI_DoMouseEvent(rynui::ui::UI_Node* inTarget, const rynui::ui::MouseEvent& inEvent)
{
    if (inTarget != this || UI_IsDisabled() || inEvent.GetAction() != rynui::ui::MouseEvent::kButtonDown
        || inEvent.GetButton() != rynui::ui::MouseEvent::kLeftButton)
        return false;
    const float below = inEvent.GetPosition().y - kHeaderHeight;
    if (below < 0.0f)
        return true;
    const std::vector<ShortcutListNodeP> rows = GetRows();
    const auto row = static_cast<std::size_t>(std::floor(below / kRowHeight));
    Select(row < rows.size() ? rows[row] : ShortcutListNodeP());
    return true;
}

ShortcutCommandListAdapter::ShortcutCommandListAdapter()
    : UI_NodeAdapterBase("zyl::ShortcutCommandList", rynui::ui::GetUI_SubViewAdapter(), true, false)
{
}

ShortcutCommandListAdapter::~ShortcutCommandListAdapter() = default;

const ShortcutCommandListAdapter& ShortcutCommandListAdapter::Get()
{
    // Never destroyed: layouts may still be read while the process ends.
    static const auto* adapter = new ShortcutCommandListAdapter;
    return *adapter;
}

std::vector<ryncore::UTF8String> ShortcutCommandListAdapter::ListSectionKeys() const
{
    return {"columns"};
}

void ShortcutCommandListAdapter::WriteSection(
    const rynui::ui::UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const
{
    if (const auto* list = dynamic_cast<const ShortcutCommandList*>(inNode.get()))
        ioSection.SetValue("columns", list->GetColumnTitles());
}

void ShortcutCommandListAdapter::ReadSection(
    const rynui::ui::UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const
{
    auto* list = dynamic_cast<ShortcutCommandList*>(inNode.get());
    std::vector<ryncore::UTF16String> titles;
    if (list == nullptr || !inSection.GetValue("columns", titles))
        return;
    for (ryncore::UTF16String& title : titles)
        title = rynui::ui::LocalizeLayoutText(title);
    list->SetColumnTitles(titles);
}

rynui::ui::UI_NodeP ShortcutCommandListAdapter::CreateNode() const
{
    return rynui::ui::UI_NodeP(new ShortcutCommandList);
}

} // namespace zyl::sharedui
