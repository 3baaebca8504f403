#pragma once

#include "rynui/ui/UI_SubView.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynui::controls {

// How a UI_StaticText places its text across its width.
inline constexpr std::int32_t kTextAlignLeft = 0;
inline constexpr std::int32_t kTextAlignCenter = 1;
inline constexpr std::int32_t kTextAlignRight = 2;

// A label: a text the user reads and cannot change.
class RYNUI_API UI_StaticText : public ui::UI_SubView
{
public:
    ~UI_StaticText() override;

    void SetText(const ryncore::UTF16String& inText) { mText = inText; }
    const ryncore::UTF16String& GetText() const { return mText; }
    void SetAlignment(std::int32_t inAlignment) { mAlignment = inAlignment; }
    std::int32_t GetAlignment() const { return mAlignment; }

private:
    ryncore::UTF16String mText;
    std::int32_t mAlignment = kTextAlignLeft;
};

} // namespace rynui::controls
