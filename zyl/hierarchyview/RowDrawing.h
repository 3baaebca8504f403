#pragma once

#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/DrawingHandles.h"

#include <cstdint>

namespace rynui::pictor {
class ImageInterface;
class Pictor;
} // namespace rynui::pictor

// Measuring and drawing helpers shared by the row geometries and the tree drawing.
namespace zyl::hierarchyview::rowdrawing {

// Theme colours of rows.
inline constexpr std::int32_t kRowTextColor = 305;
inline constexpr std::int32_t kSelectedRowColor = 234;
// The size of the controls' own font and of the cells' fallback font.
inline constexpr float kFontSize = 11.0f;

// The entry's cell text for inAttribute. Entries answer it through a non-const call, and
// row geometries hold them as const.
ryncore::UTF16String CellText(const HierarchyEntryBase* inEntry, std::uint32_t inAttribute);
// The width of the whole text in inFont; 0 for an empty font handle.
float TextWidth(const rynui::pictor::FontP& inFont, const ryncore::UTF16String& inText);
// The baseline that centres the font's glyphs vertically in inRect.
float CenteredBaseline(const rynui::pictor::FontP& inFont, const ryncore::geom::FloatRect& inRect);
// Draws inImage centred in inRect at full opacity.
void DrawImageCentered(rynui::pictor::Pictor& ioPictor, const ryncore::geom::FloatRect& inRect,
    const rynui::pictor::ImageInterface& inImage);

} // namespace zyl::hierarchyview::rowdrawing
