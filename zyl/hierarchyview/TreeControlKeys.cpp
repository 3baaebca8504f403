#include "zyl/hierarchyview/TreeControlBase.h"

#include "zyl/hierarchyview/RowDrawing.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "ryncore/utility/FoldCase.h"
#include "rynui/ui/KeyboardEvent.h"

#include <windows.h>

namespace zyl::hierarchyview {

using ryncore::geom::FloatRect;
using ryncore::geom::InsetRect;
using rynui::ui::KeyboardEvent;

namespace {

// How long type-to-find waits for the next key before it forgets the typed text.
constexpr float kTypeAheadInterval = 0.95f;
// How far the old focus marquee's redraw reaches beyond its label.
constexpr float kFocusMargin = 2.0f;

// The label of the row; empty when the control serves no geometry for it.
FloatRect LabelRect(const TreeControlBase& inControl, const HierarchyGeometry::iterator& inRow)
{
    const std::unique_ptr<TreeRowGeometry> row = inControl.GetEntryGeometry(inRow);
    return row != nullptr ? row->GetRowRect() : FloatRect();
}

// The label raised to a whole multiple of its height, so that scrolling lands on a row's
// line; a label flatter than one unit gives nothing to align to.
FloatRect AlignedToLabelHeight(FloatRect inLabel)
{
    const int height = static_cast<int>(inLabel.height);
    if (height <= 0)
        return inLabel;
    const int offset = static_cast<int>(inLabel.y) % height;
    if (offset > 0)
        inLabel.y -= static_cast<float>(offset);
    return inLabel;
}

// Backspace, Enter, Escape, Tab and the like arrive as characters too, as Win32's do; they
// would spoil every later search.
bool IsControlCharacter(char16_t inCharacter)
{
    return inCharacter < 0x20 || inCharacter == 0x7F;
}

// Whether the cell text starts with inKey, an already folded text, ignoring case.
bool StartsWithFolded(const ryncore::UTF16String& inCell, const ryncore::UTF16String& inKey)
{
    if (inKey.empty() || inCell.size() < inKey.size())
        return false;
    return ryncore::utility::FoldCase(inCell.substr(0, inKey.size())) == inKey;
}

} // namespace

bool TreeControlBase::DoKeyEvent(const KeyboardEvent& inEvent)
{
    switch (inEvent.GetAction())
    {
    case KeyboardEvent::kKeyDown:
        return KeyDown(inEvent.GetOSCode());
    case KeyboardEvent::kCharacters:
        return TypeCharacters(inEvent);
    default:
        return false;
    }
}

void TreeControlBase::DoTimerEvent(std::uint32_t inTimerId)
{
    if (inTimerId == 0 || inTimerId != mTypeAheadTimerId || mTrackView == nullptr)
        return;
    mTrackView->GetPlatformView().StopTimer(inTimerId);
    mTypeAheadTimerRunning = false;
    mTypeAheadText.clear();
}

// Where a keyboard move starts: the only selected row or, of several, the focus item's.
struct TreeControlBase::KeyMoveAnchor
{
    HierarchyGeometry::iterator row;
    // The row's place from the first row, or the number of rows when none was found.
    std::ptrdiff_t index = 0;
    FloatRect label;
    bool found = false;
};

TreeControlBase::KeyMoveAnchor TreeControlBase::FindKeyMoveAnchor(HierarchyEntryVector& outSelected)
{
    selection::Manager* manager = GetSelectionManager();
    const bool single = NumSelectedEntries() == 1;
    KeyMoveAnchor anchor;
    std::ptrdiff_t index = 0;
    for (HierarchyGeometry::iterator row = mGeometry->begin(); row != mGeometry->end(); ++row, ++index)
    {
        HierarchyEntryBase* entry = *row;
        if (!entry->Selected(manager))
            continue;
        outSelected.push_back(entry);
        const FloatRect label = LabelRect(*this, row);
        InvalidateDataRect(label);
        if (!single && entry != mFocusItem)
            continue;
        anchor = KeyMoveAnchor{row, index, label, true};
        // Of several selected entries, all are collected.
        if (single)
            break;
    }
    if (!anchor.found)
        anchor.index = index;
    return anchor;
}

void TreeControlBase::SelectNext()
{
    if (mGeometry == nullptr)
        return;
    HierarchyEntryVector toggled;
    const KeyMoveAnchor anchor = FindKeyMoveAnchor(toggled);
    if (!anchor.found)
        return;
    HierarchyGeometry::iterator target = anchor.row;
    const bool moved = ++target != mGeometry->end();
    if (!moved)
        target = anchor.row;
    FinishKeyMove(toggled, *target, LabelRect(*this, target), moved, InsetRect(anchor.label, -kFocusMargin), false);
}

void TreeControlBase::SelectPrevious()
{
    if (mGeometry == nullptr)
        return;
    HierarchyEntryVector toggled;
    const KeyMoveAnchor anchor = FindKeyMoveAnchor(toggled);
    // Nothing to move from: the row before the end, the last one.
    std::ptrdiff_t steps = anchor.index - 1;
    // A hidden root's row is never the target.
    if (steps < 1)
        steps = mHideRoot ? 1 : 0;
    HierarchyGeometry::iterator target = mGeometry->begin();
    for (; steps > 0 && target != mGeometry->end(); --steps)
        ++target;
    if (target == mGeometry->end())
        return;
    FinishKeyMove(
        toggled, *target, LabelRect(*this, target), anchor.found, InsetRect(anchor.label, -kFocusMargin), true);
}

bool TreeControlBase::TypedownClosestMatch(const ryncore::UTF16String& inText)
{
    if (mGeometry == nullptr)
        return false;
    selection::Manager* manager = GetSelectionManager();
    for (HierarchyGeometry::iterator row = mGeometry->begin(); row != mGeometry->end(); ++row)
    {
        if ((*row)->Selected(manager))
            InvalidateDataRect(LabelRect(*this, row));
    }
    const ryncore::UTF16String key = ryncore::utility::FoldCase(inText);
    const std::uint32_t attribute = GetTypeAheadID();
    for (HierarchyGeometry::iterator row = mGeometry->begin(); row != mGeometry->end(); ++row)
    {
        HierarchyEntryBase* entry = *row;
        // A hidden root is no row the user can see.
        if (mHideRoot && entry == mRootEntry.get())
            continue;
        if (!StartsWithFolded(rowdrawing::CellText(entry, attribute), key))
            continue;
        RevealRowVertically(LabelRect(*this, row));
        DoSelectEntry(entry, false);
        return true;
    }
    return false;
}

bool TreeControlBase::KeyDown(std::int16_t inCode)
{
    // Negated: the extended keys (the arrows, Home, End, Delete and the keypad's Enter).
    switch (inCode)
    {
    case VK_BACK:
        StopTypeAheadTimer();
        if (mTypeAheadText.empty())
            return false;
        mTypeAheadText.pop_back();
        return SearchTypeAheadText();
    case -VK_DELETE:
        StopTypeAheadTimer();
        return false;
    case VK_RETURN:
    case -VK_RETURN:
        return DoProcessOnOpenSelected();
    case VK_ADD:
    case -VK_RIGHT:
        SelectedHasChildrenExpand();
        return true;
    case VK_SUBTRACT:
    case -VK_LEFT:
        SelectedHasChildrenCollapse();
        return true;
    case -VK_DOWN:
        SelectNext();
        return true;
    case -VK_UP:
        SelectPrevious();
        return true;
    case -VK_HOME:
        GotoFirst();
        return true;
    case -VK_END:
        GotoLast();
        return true;
    default:
        return false;
    }
}

bool TreeControlBase::TypeCharacters(const KeyboardEvent& inEvent)
{
    bool typed = false;
    for (std::size_t index = 0; index < inEvent.GetNumCharacters(); ++index)
    {
        const char16_t character = inEvent.GetCharacter(index);
        if (IsControlCharacter(character))
            continue;
        mTypeAheadText += character;
        typed = true;
    }
    if (!typed)
        return false;
    StopTypeAheadTimer();
    return SearchTypeAheadText();
}

bool TreeControlBase::SearchTypeAheadText()
{
    const bool found = TypedownClosestMatch(mTypeAheadText);
    RestartTypeAheadTimer();
    return found;
}

void TreeControlBase::StopTypeAheadTimer()
{
    if (!mTypeAheadTimerRunning || mTrackView == nullptr)
        return;
    mTrackView->GetPlatformView().StopTimer(mTypeAheadTimerId);
    mTypeAheadTimerRunning = false;
}

void TreeControlBase::RestartTypeAheadTimer()
{
    if (mTrackView == nullptr)
        return;
    // The id is taken once and serves the control for life.
    if (mTypeAheadTimerId == 0)
        mTypeAheadTimerId = mTrackView->StartTimerForOverlay(this, kTypeAheadInterval);
    else
        mTrackView->GetPlatformView().StartTimer(mTypeAheadTimerId, kTypeAheadInterval);
    mTypeAheadTimerRunning = true;
}

void TreeControlBase::FinishKeyMove(HierarchyEntryVector& ioToggled, HierarchyEntryBase* inTarget,
    FloatRect inTargetLabel, bool inMoved, const FloatRect& inOldFocus, bool inAlignToRow)
{
    ioToggled.push_back(inTarget);
    const std::uint32_t generation = mEntriesGeneration;
    DoToggleEntrySelectionState(ioToggled);
    // A listener that rebuilt or emptied the control on the change took the target with it.
    if (mEntriesGeneration != generation)
    {
        SelectionChanged();
        return;
    }
    if (mFocusItem != nullptr && !mFocusItem->Selected(GetSelectionManager()))
        SetFocusItem(nullptr, true);
    if (inMoved)
    {
        SetFocusItem(inTarget, true);
        if (!inOldFocus.IsEmpty())
            InvalidateDataRect(inOldFocus);
    }
    if (mTrackView != nullptr)
    {
        const FloatRect visible = mTrackView->DataArea();
        inTargetLabel.x = visible.x;
        inTargetLabel.width = visible.width;
        if (inAlignToRow)
            inTargetLabel = AlignedToLabelHeight(inTargetLabel);
        mTrackView->RevealRectIfNotInView(inTargetLabel, true);
        InvalidateDataRect(inTargetLabel);
    }
    SelectionChanged();
}

} // namespace zyl::hierarchyview
