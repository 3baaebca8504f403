#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rynui::pictor {

// The drawing context of one surface, handed to a node's or an overlay's drawing for the
// length of one paint. The headless library draws onto a recording surface: every drawing
// call is kept, in order, with its arguments.
class Pictor
{
public:
    // inPaintedRect is the area being repainted, in the drawn node's local coordinates.
    // inSupplier makes the drawing resources of the surface (null: none).
    explicit Pictor(const ryncore::geom::IntRect& inPaintedRect = {},
        SupplierInterface* inSupplier = nullptr)
        : mPainted(inPaintedRect), mSupplier(inSupplier)
    {
    }
    Pictor(const Pictor&) = delete;
    Pictor& operator=(const Pictor&) = delete;
    virtual ~Pictor() = default;

    // The area the surface is repainting.
    const ryncore::geom::IntRect& GetPaintedRect() const { return mPainted; }

    // The maker of brushes, paths and fonts for this surface, or null.
    SupplierInterface* GetSupplier() const { return mSupplier; }

    // Keeps one drawing call, written as its name and arguments.
    void Record(std::string inCall) { mCalls.push_back(std::move(inCall)); }
    const std::vector<std::string>& GetRecordedCalls() const { return mCalls; }

    // Drawing. Each call is recorded as its name and arguments, resources as their
    // implementations describe themselves ("FillPath(path(rect(2,2,76,15)), brush(0,0,0,1))").
    //
    // Keeps the drawing state (clip) until the matching RestoreState.
    RYNUI_API void SaveState();
    RYNUI_API void RestoreState();
    // Narrows the clip to a rectangle (local coordinates).
    RYNUI_API void ClipRect(const ryncore::geom::FloatRect& inRect);
    // Fills the figures of inPath (local coordinates) with inBrush. An empty handle draws
    // nothing.
    RYNUI_API void FillPath(const PathP& inPath, const BrushP& inBrush);
    // Draws the outlines of inPath with inPen, centred on the figures' edges. An empty
    // handle draws nothing.
    RYNUI_API void StrokePath(const PathP& inPath, const PenP& inPen);
    // Sets the surface's drawing mode (1: smoothed drawing of the controls).
    RYNUI_API void SetMode(std::int32_t inMode);
    // Fills a rectangle (local coordinates) with the brush, or with one colour.
    RYNUI_API void FillRect(const ryncore::geom::FloatRect& inRect, const BrushP& inBrush);
    RYNUI_API void FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor);
    // Draws an image with its top-left at inTopLeft; a null image draws nothing.
    RYNUI_API void DrawImage(const ImageInterface& inImage, const ryncore::geom::FloatPoint& inTopLeft,
        float inOpacity);
    RYNUI_API void DrawImage(const ImageInterface* inImage, const ryncore::geom::FloatPoint& inTopLeft,
        float inOpacity);
    // Draws a text left-aligned at x from the baseline y, kept within inWidth; the two
    // options choose how it is aligned and shortened. The font is not recorded.
    RYNUI_API void DrawString(const ryncore::UTF16String& inText, const FontP& inFont, const BrushP& inBrush,
        float inX, float inBaselineY, std::int32_t inOption1, std::int32_t inOption2, float inWidth);
    // Draws a text with its baseline starting at inBaseline.
    RYNUI_API void DrawText(const char16_t* inText, std::size_t inLength,
        const ryncore::geom::FloatPoint& inBaseline, const FontP& inFont, const BrushP& inBrush);

private:
    ryncore::geom::IntRect mPainted;
    SupplierInterface* mSupplier;
    std::vector<std::string> mCalls;
};

} // namespace rynui::pictor
