#pragma once

#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"
#include "rynui/pictor/DrawingHandles.h"
#include "rynui/pictor/ImageInterface.h"

#include <cstdio>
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

    // Fills a rectangle with the brush.
    void FillRect(const ryncore::geom::FloatRect& inRect, const BrushP& inBrush)
    {
        Record("FillRect " + Text(inRect) + " " + Describe(inBrush));
    }
    // Fills the figures of a path with the brush.
    void FillPath(const PathP& inPath, const BrushP& inBrush)
    {
        Record("FillPath " + (inPath.Get() != nullptr ? inPath.Get()->Describe() : std::string())
            + " " + Describe(inBrush));
    }
    // Draws an image with its top-left at inTopLeft.
    void DrawImage(const ImageInterface& inImage, const ryncore::geom::FloatPoint& inTopLeft,
        float inOpacity)
    {
        Record("DrawImage " + Text(inTopLeft.x) + "," + Text(inTopLeft.y) + " "
            + std::to_string(inImage.GetWidth()) + "x" + std::to_string(inImage.GetHeight()) + " "
            + Text(inOpacity));
    }
    // Draws a text left-aligned at x from the baseline y, kept within inWidth; the two
    // options choose how it is aligned and shortened.
    void DrawString(const ryncore::UTF16String& inText, const FontP& inFont, const BrushP& inBrush,
        float inX, float inBaselineY, std::int32_t inOption1, std::int32_t inOption2, float inWidth)
    {
        static_cast<void>(inFont);
        Record("DrawString \"" + std::string(inText.begin(), inText.end()) + "\" " + Text(inX) + ","
            + Text(inBaselineY) + " " + std::to_string(inOption1) + " " + std::to_string(inOption2) + " "
            + Text(inWidth) + " " + Describe(inBrush));
    }

    // Keeps one drawing call, written as its name and arguments.
    void Record(std::string inCall) { mCalls.push_back(std::move(inCall)); }
    const std::vector<std::string>& GetRecordedCalls() const { return mCalls; }

private:
    static std::string Text(float inValue)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(inValue));
        return text;
    }
    static std::string Text(const ryncore::geom::FloatRect& inRect)
    {
        return Text(inRect.x) + "," + Text(inRect.y) + "," + Text(inRect.width) + "," + Text(inRect.height);
    }
    static std::string Describe(const BrushP& inBrush)
    {
        return inBrush.Get() != nullptr ? inBrush.Get()->Describe() : std::string();
    }

    ryncore::geom::IntRect mPainted;
    SupplierInterface* mSupplier;
    std::vector<std::string> mCalls;
};

} // namespace rynui::pictor
