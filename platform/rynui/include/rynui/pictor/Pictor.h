#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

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
    explicit Pictor(const ryncore::geom::IntRect& inPaintedRect = {}) : mPainted(inPaintedRect) {}
    Pictor(const Pictor&) = delete;
    Pictor& operator=(const Pictor&) = delete;
    virtual ~Pictor() = default;

    // The area the surface is repainting.
    const ryncore::geom::IntRect& GetPaintedRect() const { return mPainted; }

    // Fills the figures of inPath (local coordinates) with inBrush. An empty handle draws
    // nothing.
    RYNUI_API void FillPath(const PathP& inPath, const BrushP& inBrush);
    // Draws the outlines of inPath with inPen, centred on the figures' edges. An empty
    // handle draws nothing.
    RYNUI_API void StrokePath(const PathP& inPath, const PenP& inPen);

    // Keeps the drawing state until the matching RestoreState.
    RYNUI_API void SaveState();
    RYNUI_API void RestoreState();
    // Sets the surface's drawing mode (1: smoothed drawing of the controls).
    RYNUI_API void SetMode(std::int32_t inMode);
    // Fills a rectangle (local coordinates) with one colour.
    RYNUI_API void FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor);
    // Draws inImage with its top-left at inAt (local coordinates) and opacity inValue; a
    // null image draws nothing.
    RYNUI_API void DrawImage(const ImageInterface* inImage, const ryncore::geom::FloatPoint& inAt, float inValue);

    // Keeps one drawing call, written as its name and arguments.
    void Record(std::string inCall) { mCalls.push_back(std::move(inCall)); }
    const std::vector<std::string>& GetRecordedCalls() const { return mCalls; }

private:
    ryncore::geom::IntRect mPainted;
    std::vector<std::string> mCalls;
};

} // namespace rynui::pictor
