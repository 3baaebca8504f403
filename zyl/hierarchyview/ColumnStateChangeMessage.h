#pragma once

#include "zyl/messaging/Broadcaster.h"

#include <cstdint>

namespace zyl::hierarchyview {

// Announces one change of the columns of a multi-column list: which column and what
// happened to it. The list sends it after the change, through the broadcaster that
// MultiColumnView::GetColumnStateChangedNoter gives.
class ColumnStateChangeMessage
{
public:
    enum eChangeType : std::int32_t
    {
        // A column was appended; the affected column is its index.
        kColumnInserted = 0,
        // A column was moved; the affected column is its index before the move.
        kColumnMoved = 1,
        kColumnWidthChanged = 2,
        // A column was removed; the affected column is its former index.
        kColumnRemoved = 3,
        // The sort column or the sort direction changed; the affected column is the sort
        // column.
        kSortChanged = 4
    };

    ColumnStateChangeMessage(eChangeType inChangeType, std::uint16_t inColumn)
        : mAffectedColumn(inColumn), mChangeType(inChangeType)
    {
    }
    ColumnStateChangeMessage(const ColumnStateChangeMessage&) = default;
    ColumnStateChangeMessage& operator=(const ColumnStateChangeMessage&) = default;
    virtual ~ColumnStateChangeMessage() = default;

    std::uint16_t GetAffectedColumn() const { return mAffectedColumn; }
    eChangeType GetChangeType() const { return mChangeType; }

private:
    std::uint16_t mAffectedColumn;
    eChangeType mChangeType;
};

// The broadcaster of a list's column changes, and its listeners.
using ColumnStateBroadcaster = messaging::Broadcaster<const ColumnStateChangeMessage>;
using ColumnStateListener = messaging::Listener<const ColumnStateChangeMessage>;

} // namespace zyl::hierarchyview
