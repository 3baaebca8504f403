/*
 * Lets a test drive a column header and read the outcome as lines of text. A changing call on the
 * list updates its columns or sort state, logs itself and then broadcasts the change, which
 * reaches the header because the rig registers it as a listener. Repaints and moves go to a
 * separate log in the platform view. The rig connects the parts in a fixed order and empties the
 * view's log at the end, so a test begins with the header installed and that log blank.
 */
#pragma once

// A column header over a small list that implements the multi-column interface, on a
// headless platform view that records what the header asks of it.

#include "trackview/TrackViewTestSupport.h"

#include "zyl/hierarchyview/ColumnStateChangeMessage.h"
#include "zyl/hierarchyview/MultiColumnHeaderView.h"
#include "zyl/hierarchyview/MultiColumnView.h"
#include "zyl/trackview/PlatformView.h"
#include "zyl/trackview/TrackView.h"

#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/ui/OS_SendDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace columnheadertest {

using Log = std::vector<std::string>;
using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using zyl::hierarchyview::ColumnStateChangeMessage;

using trackviewtest::Text;

// The columns of a list, kept as a tree list keeps them, with each change announced and
// each call that changes something logged.
class FakeColumnList : public zyl::hierarchyview::MultiColumnView
{
public:
    // attribute names a column wherever it stands, while the column numbers used by the list are
    // positions that shift with moves and removals.
    struct Column
    {
        std::uint32_t attribute;
        float width;
        float minWidth;
        ryncore::UTF16String title;
    };

    void InsertColumn(const std::uint32_t& inAttribute, float inWidth, float inMinWidth, const char16_t* inTitle,
        zyl::hierarchyview::CompareFxnPtr) override
    {
        // Appends at the end without looking for a duplicate attribute. A null title is stored as
        // an empty one, which is why the log line reads the title back from the stored column.
        mColumns.push_back(Column{inAttribute, inWidth, inMinWidth, inTitle != nullptr ? inTitle : u""});
        mLog.push_back("InsertColumn " + std::to_string(inAttribute) + " " + Text(inWidth) + " " + Text(inMinWidth)
            + " " + ryncore::utility::UTF16to8(mColumns.back().title));
        Announce(ColumnStateChangeMessage::kColumnInserted, mColumns.size() - 1);
    }
    void RemoveColumn(std::uint16_t inColumn) override
    {
        // A column out of range is ignored entirely: no log line and no announcement.
        if (inColumn >= mColumns.size())
            return;
        mColumns.erase(mColumns.begin() + inColumn);
        mLog.push_back("RemoveColumn " + std::to_string(inColumn));
        // The number is the position the column had; by now its right-hand neighbour, if there was
        // one, has moved into it.
        Announce(ColumnStateChangeMessage::kColumnRemoved, inColumn);
    }
    std::uint16_t GetNumberOfColumns() const override { return static_cast<std::uint16_t>(mColumns.size()); }
    void SetColumnWidth(std::uint16_t inColumn, float inWidth) override
    {
        if (inColumn >= mColumns.size())
            return;
        // The minimum width is not applied here, so the log shows the width exactly as the caller
        // asked for it.
        mColumns[inColumn].width = inWidth;
        mLog.push_back("SetColumnWidth " + std::to_string(inColumn) + " " + Text(inWidth));
        Announce(ColumnStateChangeMessage::kColumnWidthChanged, inColumn);
    }
    float GetColumnWidth(std::uint16_t inColumn) const override
    {
        return inColumn < mColumns.size() ? mColumns[inColumn].width : 0.0f;
    }
    // Adds up the widths to the left: with widths 50, 60 and 70, column 2 starts at 110. A column
    // out of range gives 0, the same as the first column.
    float GetColumnStartLoc(std::uint16_t inColumn) const override
    {
        float start = 0.0f;
        for (std::uint16_t column = 0; column < inColumn && column < mColumns.size(); ++column)
            start += mColumns[column].width;
        return inColumn < mColumns.size() ? start : 0.0f;
    }
    float GetMinColumnWidth(std::uint16_t inColumn) const override
    {
        return inColumn < mColumns.size() ? mColumns[inColumn].minWidth : 0.0f;
    }
    // Stores any number without a range check, and logs and announces even when nothing changes.
    void SetSortColumn(std::uint16_t inColumn) override
    {
        mSortColumn = inColumn;
        mLog.push_back("SetSortColumn " + std::to_string(inColumn));
        Announce(ColumnStateChangeMessage::kSortChanged, inColumn);
    }
    std::uint16_t GetSortColumn() const override { return mSortColumn; }
    void SortIsAscending(bool inAscending) override
    {
        mAscending = inAscending;
        mLog.push_back(std::string("SortIsAscending ") + (inAscending ? "1" : "0"));
        // Direction and column share one change type, so setting both produces two announcements.
        Announce(ColumnStateChangeMessage::kSortChanged, mSortColumn);
    }
    bool GetSortIsAscending() const override { return mAscending; }
    void GetColumnDescriptor(std::uint16_t inColumn, ryncore::UTF16String& outDescriptor) const override
    {
        if (inColumn < mColumns.size())
            outDescriptor = mColumns[inColumn].title;
    }
    // Finds the first column with the attribute; outColumn is left untouched when there is none.
    bool HasColumnForAttr(const std::uint32_t& inAttribute, std::uint16_t& outColumn) const override
    {
        for (std::size_t column = 0; column < mColumns.size(); ++column)
        {
            if (mColumns[column].attribute == inAttribute)
            {
                outColumn = static_cast<std::uint16_t>(column);
                return true;
            }
        }
        return false;
    }
    std::uint32_t GetColumnAttr(std::uint16_t inColumn) const override
    {
        return inColumn < mColumns.size() ? mColumns[inColumn].attribute : 0;
    }
    // inTo is the gap to insert at, counted before the move, so it may equal the number of
    // columns. Moving 0 to 3 in A B C gives A B C A and then B C A; moving 2 to 0 gives C A B C
    // and then C A B. inFrom must be a valid column, as nothing is checked here.
    void MoveColumn(std::uint16_t inFrom, std::uint16_t inTo) override
    {
        // A copy, because the insertion shifts or reallocates the elements.
        const Column moved = mColumns[inFrom];
        mColumns.insert(mColumns.begin() + inTo, moved);
        // An insertion at or before the source pushes the source one place to the right, so the
        // old element is then at inFrom + 1.
        mColumns.erase(mColumns.begin() + (inTo <= inFrom ? inFrom + 1 : inFrom));
        mLog.push_back("MoveColumn " + std::to_string(inFrom) + " " + std::to_string(inTo));
        Announce(ColumnStateChangeMessage::kColumnMoved, inFrom);
    }
    bool GetColumnHitByPoint(const FloatPoint& inPoint, std::uint16_t& outColumn) const override
    {
        float start = 0.0f;
        for (std::size_t column = 0; column < mColumns.size(); ++column)
        {
            // Both edges count, so a point on a shared border belongs to the left column: with
            // widths 50 and 60, x = 50 hits column 0 and x = 111 hits none. The y coordinate plays
            // no part.
            if (start <= inPoint.x && inPoint.x <= start + mColumns[column].width)
            {
                outColumn = static_cast<std::uint16_t>(column);
                return true;
            }
            start += mColumns[column].width;
        }
        return false;
    }
    // Records the request only; the width stays as it is and nothing is announced.
    void SizeColumnToMaxStringLength(std::uint16_t inColumn) override
    {
        mLog.push_back("SizeColumnToMaxStringLength " + std::to_string(inColumn));
    }
    zyl::hierarchyview::ColumnStateBroadcaster* GetColumnStateChangedNoter() const override
    {
        return &mBroadcaster;
    }
    FloatPoint GetTopLeftOfDisplayedArea() const override { return mTopLeft; }

    // Columns of the given widths, attributes 10, 20, ..., titles "C0", "C1", ...; minimum
    // width 20. Logs nothing.
    void SetColumns(const std::vector<float>& inWidths)
    {
        // Writes the columns directly instead of calling InsertColumn, so listeners hear nothing
        // either.
        mColumns.clear();
        for (std::size_t index = 0; index < inWidths.size(); ++index)
        {
            // The title is plain ASCII, so widening it character by character gives valid UTF-16.
            const std::string title = "C" + std::to_string(index);
            mColumns.push_back(Column{static_cast<std::uint32_t>(10 * (index + 1)), inWidths[index], 20.0f,
                ryncore::UTF16String(title.begin(), title.end())});
        }
    }
    // Shows the column order after a move: three columns with the first moved to the end read 20,
    // 30, 10.
    std::vector<std::uint32_t> Attributes() const
    {
        std::vector<std::uint32_t> attributes;
        for (const Column& column : mColumns)
            attributes.push_back(column.attribute);
        return attributes;
    }

    std::vector<Column> mColumns;
    std::uint16_t mSortColumn = 0;
    bool mAscending = true;
    // The list never changes this itself; a test sets it to act as if the list were scrolled.
    FloatPoint mTopLeft;
    Log mLog;

private:
    // Callers change the state and write their log line first, so a listener that reads the list
    // back sees the new state, and whatever it logs in turn comes after.
    void Announce(ColumnStateChangeMessage::eChangeType inType, std::size_t inColumn)
    {
        mBroadcaster.Broadcast(ColumnStateChangeMessage(inType, static_cast<std::uint16_t>(inColumn)));
    }

    // Mutable because the const getter hands out a non-const pointer to it.
    mutable zyl::hierarchyview::ColumnStateBroadcaster mBroadcaster;
};

// A platform view of a fixed visible extent that draws with the recording supplier and
// logs repaints and moves.
class HeaderPlatformView : public zyl::trackview::PlatformView
{
public:
    using PlatformView::DataPos;

    // Global and local coordinates are the same here, so points pass through unchanged.
    void GlobalToLocal(FloatPoint&) const override {}
    void LocalToGlobal(FloatPoint&) const override {}
    void InvalidateDataRect(const FloatRect& inRect) override { mLog.push_back("Invalidate " + Text(inRect)); }
    void ValidateDataRect(const FloatRect&) override {}
    FloatPoint DataSize() const override { return mVisibleSize; }
    // This override would hide the base class's other DataPos overloads without the
    // using-declaration above.
    FloatPoint DataPos() const override { return mPos; }
    unsigned char GetClickCount() override { return 1; }
    const rynui::pictor::SupplierInterface* GetDrawSupplier() const override { return &mSupplier; }
    void DisplayResized(bool) override {}
    // Timers are accepted but never fire.
    void StartTimer(std::uint32_t, float) override {}
    void StopTimer(std::uint32_t) override {}
    std::unique_ptr<rynui::ui::OS_SendDataBase> GetSendData() override { return nullptr; }
    bool IsTracking() const override { return false; }

    FloatPoint mVisibleSize{400.0f, 20.0f};
    FloatPoint mPos;
    Log mLog;

private:
    void DoDataPos(const FloatPoint& inPos, bool inOption) override
    {
        // Stored so that DataPos() reports the new position; the final 1 or 0 in the log line is
        // inOption.
        mPos = inPos;
        mLog.push_back("DataPos " + Text(inPos.x) + "," + Text(inPos.y) + (inOption ? " 1" : " 0"));
    }

    mutable rynui::pictor::RecordingSupplier mSupplier;
};

// A header installed in its own track view, wired to a list as its owners wire it.
template <class Header = zyl::hierarchyview::MultiColumnHeaderView>
struct HeaderRig
{
    explicit HeaderRig(const std::vector<float>& inWidths, bool inSortable = true)
    {
        // The columns are in place before the header is given the list.
        mList.SetColumns(inWidths);
        auto track = std::make_unique<zyl::trackview::TrackView>(mView, false, 0.1f, 4.0f);
        // Taken before the unique_ptr is handed on, since the view becomes the owner.
        mTrack = track.get();
        mView.SetTrackView(track);
        // Held as an Overlay because InstallOverlay takes the pointer object itself, and a
        // unique_ptr of another type would not bind to it. A substitute Header needs the same two
        // constructor arguments.
        std::unique_ptr<zyl::trackview::Overlay> header = std::make_unique<Header>(mTrack, inSortable);
        mHeader = static_cast<Header*>(header.get());
        mTrack->InstallOverlay(header, true);
        mHeader->SetMultiColumnView(&mList);
        mList.GetColumnStateChangedNoter()->AddListener(mHeader);
        mView.mLog.clear();
    }

    // Declared before mView and so destroyed after it: the header, owned through the view, goes
    // while the list and its broadcaster still exist.
    FakeColumnList mList;
    HeaderPlatformView mView;
    zyl::trackview::TrackView* mTrack = nullptr;
    Header* mHeader = nullptr;
};

} // namespace columnheadertest
