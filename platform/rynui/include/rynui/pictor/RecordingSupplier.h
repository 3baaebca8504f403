#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/SupplierInterface.h"

namespace rynui::pictor {

// The supplier of the headless recording surface. Its fonts have fixed metrics: a text is
// 0.6 × the font size wide per UTF-16 unit, with ascent 0.8 × size and descent 0.2 × size.
class RYNUI_API RecordingSupplier : public SupplierInterface
{
public:
    FontInterface* MakeFont(const char16_t* inName, std::int32_t inOption, float inSize) override;
    BrushInterface* MakeSolidBrush(const ColorRGBA& inColor) override;
    PathInterface* MakePath() override;
    PenInterface* MakePen(const ColorRGBA& inColor, float inWidth) override;
};

} // namespace rynui::pictor
