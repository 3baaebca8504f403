#pragma once

#include "rynui/ui/UI_SubView.h"

#include <cstdint>

namespace rynui::controls {

// The edges of its parent that a child of a UI_LayoutView keeps its distance to when the
// layout view is resized (UI_SubView::UI_SetEdgeBinding). Bound to both edges of an
// axis, the child stretches; to the far edge only, it moves.
inline constexpr std::uint32_t kBindLeft = 0x01;
inline constexpr std::uint32_t kBindTop = 0x02;
inline constexpr std::uint32_t kBindRight = 0x04;
inline constexpr std::uint32_t kBindBottom = 0x08;

// A view that groups its children in a row or a column. When its size changes, each
// child follows the edges it is bound to.
class RYNUI_API UI_LayoutView : public ui::UI_SubView
{
public:
    ~UI_LayoutView() override;

    void SetVertical(bool inVertical) { mVertical = inVertical; }
    bool IsVertical() const { return mVertical; }
    // Whether the children are scaled with the whole dialog's scale factor; the headless
    // library only keeps it.
    void SetScalesChildren(bool inScales) { mScalesChildren = inScales; }
    bool ScalesChildren() const { return mScalesChildren; }

    void UI_SetLocalRectF(const ryncore::geom::FloatRect& inRect) override;

private:
    bool mVertical = false;
    bool mScalesChildren = false;
};

// A thin line between groups of controls.
class RYNUI_API UI_Divider : public ui::UI_SubView
{
public:
    ~UI_Divider() override;
};

} // namespace rynui::controls
