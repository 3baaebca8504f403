#pragma once

// The cursors of the column header trackers.

#include <cstdint>

namespace zyl::trackview {
class TrackView;
}

namespace zyl::hierarchyview {

class MultiColumnView;

namespace detail {

// The UI library's standard cursors.
inline constexpr std::int32_t kArrowCursor = 0;
inline constexpr std::int32_t kBusyCursor = 2;
inline constexpr std::int32_t kMoveColumnCursor = 13;
inline constexpr std::int32_t kResizeHandleCursor = 15;
// The framework's own resize cursor.
inline constexpr std::int32_t kResizeColumnCursor = 10;

// Sets one of the UI library's standard cursors.
void SetStandardCursor(std::int32_t inCursorID);
// Sets a cursor of the framework's own resources.
void SetOwnCursor(std::int32_t inCursorID);

// The track view of the list behind inView when it is a tree control, else null; the
// header follows and repaints that list after a column move.
trackview::TrackView* ListTrackViewOf(MultiColumnView* inView);

} // namespace detail

} // namespace zyl::hierarchyview
