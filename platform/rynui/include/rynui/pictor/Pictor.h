#pragma once

#include "rynui/Export.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rynui::ui { class UI_Node; }

namespace rynui::pictor {

class Pictor;
namespace detail {
class PictureWriter;
// The picture the surface keeps, or null; for the library's own drawing functions.
PictureWriter* PictureOf(Pictor& inPictor);
} // namespace detail

// The drawing context of one surface, handed to a node's or an overlay's drawing for the
// length of one paint. The headless library draws onto a recording surface: every drawing
// call is kept, in order, with its arguments.
class Pictor
{
public:
    // inPaintedRect is the area being repainted, in the drawn node's local coordinates.
    // inSupplier makes the drawing resources of the surface (null: none).
    //
    // A surface made for a picture (inForPicture) also keeps its drawing as an SVG document,
    // and draws each child node in the child's own frame, as a window's surface does: moved
    // to the child's place, clipped to its frame and repainting only the part of the painted
    // area inside it. Otherwise children draw in their parent's coordinates over the same
    // painted area, as the recorded calls have always shown them.
    RYNUI_API explicit Pictor(const ryncore::geom::IntRect& inPaintedRect = {},
        SupplierInterface* inSupplier = nullptr, bool inForPicture = false);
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

    // Whether the surface keeps a picture.
    bool KeepsPicture() const { return mPicture != nullptr; }
    // The picture as a standalone SVG document of the painted area given at construction:
    // rectangles, paths, texts with their font and colour, images as embedded PNG data, each
    // clip and child frame as a group. Empty for a surface that keeps no picture.
    RYNUI_API std::string GetSVGDocument() const;

    // Draws inChild, a child of the node being drawn. inContentOffset is the parent's scroll
    // position when inChild is the content it scrolls (the child then draws in content
    // coordinates), else (0, 0). For the library's containers.
    RYNUI_API void DrawChild(ui::UI_Node& inChild, const ryncore::geom::FloatPoint& inContentOffset = {});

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
    friend detail::PictureWriter* detail::PictureOf(Pictor& inPictor);

    ryncore::geom::IntRect mPainted;
    ryncore::geom::IntRect mPictureArea;
    SupplierInterface* mSupplier;
    std::vector<std::string> mCalls;
    // Shared, so that the destructor can stay inline: the class is not exported, and its
    // type information has to reach every program that uses it.
    std::shared_ptr<detail::PictureWriter> mPicture;
};

} // namespace rynui::pictor
