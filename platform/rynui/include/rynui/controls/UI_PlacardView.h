#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/ColorRGBA.h"
#include "rynui/ui/UI_SubView.h"

#include <cstdint>

namespace rynui::controls {

// A strip of controls (buttons beside a scroll bar, say) laid out side by side, each with
// the width it was added with and the placard's height.
class RYNUI_API UI_PlacardView : public ui::UI_SubView
{
public:
    // inOrientation and inSpacing are the library's own and only kept here; the placard
    // starts 0 wide and inHeight high.
    UI_PlacardView(std::int32_t inOrientation, float inSpacing, const pictor::ColorRGBA& inBackground, float inHeight);
    ~UI_PlacardView() override;

    // Appends inNode right of the others, inWidth wide; the placard grows by inWidth.
    void AddChildToPlacard(const ui::UI_NodeP& inNode, float inWidth);

    std::int32_t GetOrientation() const { return mOrientation; }
    float GetSpacing() const { return mSpacing; }
    const pictor::ColorRGBA& GetBackground() const { return mBackground; }

private:
    std::int32_t mOrientation;
    float mSpacing;
    pictor::ColorRGBA mBackground;
};

} // namespace rynui::controls
