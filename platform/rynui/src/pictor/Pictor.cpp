/*
 * Writes drawing calls down as text and, on a surface made for a picture, also passes them to a
 * PictureWriter that yields an SVG document. Most methods record first and then draw if mPicture
 * is set, so the text does not depend on the picture. Brushes, pens and fonts are resolved to
 * their recording types, with fixed fallbacks for others. DrawChild moves the painted area and the
 * picture into a child's coordinates while the child draws.
 */
#include "rynui/pictor/Pictor.h"

#include "PictureWriter.h"
#include "RecordingResources.h"
#include "RecordingText.h"

#include "rynui/ui/UI_Node.h"

#include "ryncore/geom/GeomConversions.h"
#include "ryncore/utility/UTFString.h"

#include <algorithm>

namespace rynui::pictor {

namespace {

template <class Handle>
std::string Describe(const Handle& inHandle)
{
    // An empty handle still gets a word, so that text drawn without a font or brush can be
    // recorded.
    return inHandle.Get() != nullptr ? inHandle.Get()->Describe() : "none";
}

using detail::Numbers;
using detail::RectText;

// What a picture draws a resource of another surface with.
const ColorRGBA kUnknownColor(0.5f, 1.0f);
constexpr float kUnknownFontSize = 12.0f;

ColorRGBA ColorOf(const BrushP& inBrush)
{
    // The cast gives null both for an empty handle and for a brush of another kind, so both end up
    // with the fallback color.
    const auto* brush = dynamic_cast<const detail::RecordingBrush*>(inBrush.Get());
    return brush != nullptr ? brush->GetColor() : kUnknownColor;
}

const detail::RecordingFont* RecordingFontOf(const FontP& inFont)
{
    return dynamic_cast<const detail::RecordingFont*>(inFont.Get());
}

// The painted area and picture frame of a child for the length of its drawing.
class ChildFrame
{
public:
    ChildFrame(ryncore::geom::IntRect& ioPainted, detail::PictureWriter& ioPicture, const ryncore::geom::FloatRect& inFrame,
        const ryncore::geom::FloatPoint& inContentOffset)
        : mPainted(ioPainted), mParentPainted(ioPainted), mPicture(ioPicture)
    {
        // Leads from the parent's coordinates to the child's content. A frame at (30, 10) with a
        // content offset of (0, 40) gives a shift of (-30, 30).
        const ryncore::geom::FloatPoint shift(inContentOffset.x - inFrame.x, inContentOffset.y - inFrame.y);
        ryncore::geom::FloatRect painted = ryncore::geom::ToFloatRect(ioPainted).GetIntersection(inFrame);
        painted.x += shift.x;
        painted.y += shift.y;
        // Rounded outwards, so that a partly painted pixel still counts. For that frame, sized 100
        // by 50 and wholly painted, the child sees (0, 40, 100, 50).
        ioPainted = painted.IsEmpty() ? ryncore::geom::IntRect()
                                      : ryncore::geom::ToIntegerRect(painted, ryncore::geom::kRectEnclosing);
        // The picture needs the way back, from content to parent: with the origin at (30, -30),
        // content y 40 lands at 10, the top of the frame.
        ioPicture.BeginFrame(ryncore::geom::FloatPoint(-shift.x, -shift.y),
            ryncore::geom::FloatRect(inContentOffset.x, inContentOffset.y, inFrame.width, inFrame.height));
    }
    ~ChildFrame()
    {
        // Done in the destructor, so that the parent's frame and painted area return even if the
        // child's drawing throws.
        mPicture.EndFrame();
        mPainted = mParentPainted;
    }
    // A copy would end the same frame twice.
    ChildFrame(const ChildFrame&) = delete;
    ChildFrame& operator=(const ChildFrame&) = delete;

private:
    // Refers to the surface's own painted area, which the constructor overwrites; the parent's
    // value is copied before that.
    ryncore::geom::IntRect& mPainted;
    ryncore::geom::IntRect mParentPainted;
    detail::PictureWriter& mPicture;
};

} // namespace

namespace detail {

PictureWriter* PictureOf(Pictor& inPictor)
{
    // Null for a surface that was not made for a picture; callers have to check.
    return inPictor.mPicture.get();
}

} // namespace detail

Pictor::Pictor(const ryncore::geom::IntRect& inPaintedRect, SupplierInterface* inSupplier, bool inForPicture)
    : mPainted(inPaintedRect), mPictureArea(inPaintedRect), mSupplier(inSupplier),
      mPicture(inForPicture ? std::make_shared<detail::PictureWriter>() : nullptr)
{
}

std::string Pictor::GetSVGDocument() const
{
    return mPicture != nullptr ? mPicture->Document(ryncore::geom::ToFloatRect(mPictureArea)) : std::string();
}

void Pictor::DrawChild(ui::UI_Node& inChild, const ryncore::geom::FloatPoint& inContentOffset)
{
    // Without a picture the child draws directly, and the painted area stays in the parent's
    // coordinates.
    if (mPicture == nullptr)
        return inChild.UI_Draw(*this);
    // Has to live until the child has drawn, since its destructor restores the parent's state.
    const ChildFrame frame(mPainted, *mPicture, inChild.UI_GetLocalRectF(), inContentOffset);
    inChild.UI_Draw(*this);
}

void Pictor::SaveState()
{
    Record("SaveState()");
    if (mPicture != nullptr)
        mPicture->SaveState();
}

void Pictor::RestoreState()
{
    Record("RestoreState()");
    if (mPicture != nullptr)
        mPicture->RestoreState();
}

void Pictor::ClipRect(const ryncore::geom::FloatRect& inRect)
{
    Record("ClipRect(" + RectText(inRect) + ")");
    if (mPicture != nullptr)
        mPicture->Clip(inRect);
}

// An empty handle draws nothing, as on a real surface.
void Pictor::FillPath(const PathP& inPath, const BrushP& inBrush)
{
    if (inPath.Get() == nullptr || inBrush.Get() == nullptr)
        return;
    Record("FillPath(" + Describe(inPath) + ", " + Describe(inBrush) + ")");
    if (mPicture != nullptr)
        mPicture->FillPath(*inPath.Get(), ColorOf(inBrush));
}

void Pictor::FillRect(const ryncore::geom::FloatRect& inRect, const BrushP& inBrush)
{
    // An empty brush leaves no trace in the record either.
    if (inBrush.Get() == nullptr)
        return;
    Record("FillRect(" + RectText(inRect) + ", " + Describe(inBrush) + ")");
    if (mPicture != nullptr)
        mPicture->FillRect(inRect, ColorOf(inBrush));
}

void Pictor::SetMode(std::int32_t inMode)
{
    // The mode goes only into the record; the picture is not told of it.
    Record("SetMode(" + std::to_string(inMode) + ")");
}

void Pictor::FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor)
{
    Record("FillRect(" + RectText(inRect) + ", " + detail::ColorText(inColor) + ")");
    if (mPicture != nullptr)
        mPicture->FillRect(inRect, inColor);
}

void Pictor::DrawImage(const ImageInterface& inImage, const ryncore::geom::FloatPoint& inTopLeft, float inOpacity)
{
    Record("DrawImage(" + inImage.Describe() + ", " + Numbers({inTopLeft.x, inTopLeft.y}) + ", "
        + Numbers({inOpacity}) + ")");
    if (mPicture != nullptr)
        mPicture->Image(inImage, inTopLeft, inOpacity);
}

void Pictor::DrawImage(const ImageInterface* inImage, const ryncore::geom::FloatPoint& inTopLeft, float inOpacity)
{
    // A null image is neither recorded nor drawn.
    if (inImage != nullptr)
        DrawImage(*inImage, inTopLeft, inOpacity);
}

void Pictor::DrawString(const ryncore::UTF16String& inText, const FontP& inFont, const BrushP& inBrush, float inX,
    float inBaselineY, std::int32_t inOption1, std::int32_t inOption2, float inWidth)
{
    // The record has the whole text and the width but not the font, whereas the picture gets the
    // text fitted to that width.
    Record("DrawString(\"" + ryncore::utility::UTF16to8(inText) + "\", " + Numbers({inX, inBaselineY})
        + ", " + std::to_string(inOption1) + ", " + std::to_string(inOption2) + ", " + Numbers({inWidth}) + ", "
        + Describe(inBrush) + ")");
    if (mPicture != nullptr)
    {
        const detail::RecordingFont* font = RecordingFontOf(inFont);
        // One size serves both the fitting and the drawing, so the two agree also when the
        // fallback is used.
        const float size = font != nullptr ? font->GetSize() : kUnknownFontSize;
        mPicture->Text(detail::FittedText(inText, size, inWidth), inX, inBaselineY, font != nullptr ? font->GetName() : u"", size,
            ColorOf(inBrush));
    }
}

void Pictor::StrokePath(const PathP& inPath, const PenP& inPen)
{
    if (inPath.Get() == nullptr || inPen.Get() == nullptr)
        return;
    Record("StrokePath(" + Describe(inPath) + ", " + Describe(inPen) + ")");
    if (mPicture != nullptr)
    {
        // A pen of another kind is drawn in the fallback color with a width of 1.
        const auto* pen = dynamic_cast<const detail::RecordingPen*>(inPen.Get());
        mPicture->StrokePath(*inPath.Get(), pen != nullptr ? pen->GetColor() : kUnknownColor,
            pen != nullptr ? pen->GetWidth() : 1.0f);
    }
}

void Pictor::DrawText(const char16_t* inText, std::size_t inLength, const ryncore::geom::FloatPoint& inBaseline,
    const FontP& inFont, const BrushP& inBrush)
{
    // A null text counts as empty whatever the length. Otherwise the length decides, so the text
    // need not end in a null.
    const ryncore::UTF16String text = inText != nullptr ? ryncore::UTF16String(inText, inLength) : ryncore::UTF16String();
    Record("DrawText(\"" + ryncore::utility::UTF16to8(text) + "\", " + Numbers({inBaseline.x, inBaseline.y}) + ", "
        + Describe(inFont) + ", " + Describe(inBrush) + ")");
    if (mPicture != nullptr)
    {
        const detail::RecordingFont* font = RecordingFontOf(inFont);
        // Unlike in DrawString, the text goes to the picture unfitted, since there is no width to
        // keep to.
        mPicture->Text(text, inBaseline.x, inBaseline.y, font != nullptr ? font->GetName() : u"",
            font != nullptr ? font->GetSize() : kUnknownFontSize, ColorOf(inBrush));
    }
}

} // namespace rynui::pictor
