/*
 * Makes the fonts, brushes, paths and pens of the recording surface. Each call returns a new
 * object that keeps what it was given, and Describe later writes that as text. The integer passed
 * for a font is ignored, and a null font name becomes an empty one.
 */
#include "rynui/pictor/RecordingSupplier.h"

#include "RecordingResources.h"

#include <string>

namespace rynui::pictor {

namespace detail {

std::string RecordingPath::Describe() const
{
    // Indexed by PathFigure::Kind, so the names have to stay in the order of that enum.
    static const char* const kNames[] = {"rect", "line", "polygon", "roundedrect"};
    std::string text = "path(";
    for (std::size_t i = 0; i < mFigures.size(); ++i)
    {
        const PathFigure& figure = mFigures[i];
        text += (i == 0 ? "" : " ") + std::string(kNames[figure.kind]) + "(";
        for (std::size_t n = 0; n < figure.numbers.size(); ++n)
            text += (n == 0 ? "" : ",") + Numbers({figure.numbers[n]});
        text += ")";
    }
    return text + ")";
}

} // namespace detail

FontInterface* RecordingSupplier::MakeFont(const char16_t* inName, std::int32_t, float inSize)
{
    return new detail::RecordingFont(inName, inSize);
}

BrushInterface* RecordingSupplier::MakeSolidBrush(const ColorRGBA& inColor)
{
    return new detail::RecordingBrush(inColor);
}

PathInterface* RecordingSupplier::MakePath()
{
    return new detail::RecordingPath;
}

PenInterface* RecordingSupplier::MakePen(const ColorRGBA& inColor, float inWidth)
{
    return new detail::RecordingPen(inColor, inWidth);
}

} // namespace rynui::pictor
