/*
 * Writes floats as comma-separated text for the recorded calls. Numbers does the formatting, and
 * the rectangle and colour helpers hand it their components in a fixed order.
 */
#pragma once

// How the recording surface writes numbers, rectangles and colours into its calls.

#include "rynui/pictor/ColorRGBA.h"

#include "ryncore/geom/RectT.h"

#include <initializer_list>
#include <sstream>
#include <string>

namespace rynui::pictor::detail {

// "1,2.5,3".
inline std::string Numbers(std::initializer_list<float> inValues)
{
    // The stream's default of six significant digits applies: 0.1f is written as 0.1, but 1234567
    // as 1.23457e+06.
    std::ostringstream text;
    const char* separator = "";
    for (const float value : inValues)
    {
        text << separator << value;
        separator = ",";
    }
    return text.str();
}

inline std::string RectText(const ryncore::geom::FloatRect& inRect)
{
    return Numbers({inRect.x, inRect.y, inRect.width, inRect.height});
}

// "r,g,b,a".
inline std::string ColorNumbers(const ColorRGBA& inColor)
{
    return Numbers({inColor.GetRed(), inColor.GetGreen(), inColor.GetBlue(), inColor.GetAlpha()});
}

// "color(r,g,b,a)".
inline std::string ColorText(const ColorRGBA& inColor)
{
    return "color(" + ColorNumbers(inColor) + ")";
}

} // namespace rynui::pictor::detail
