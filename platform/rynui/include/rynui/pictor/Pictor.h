#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/DrawingHandles.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"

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
    // Draws a text with its baseline starting at inBaseline.
    RYNUI_API void DrawText(const char16_t* inText, std::size_t inLength,
        const ryncore::geom::FloatPoint& inBaseline, const FontP& inFont, const BrushP& inBrush);

private:
    ryncore::geom::IntRect mPainted;
    std::vector<std::string> mCalls;
};

} // namespace rynui::pictor
