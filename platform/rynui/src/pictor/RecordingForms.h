#pragma once

// How the recording surface writes the resources of the recording supplier into its calls.

#include "rynui/pictor/SupplierInterface.h"

#include <string>

namespace rynui::pictor::detail {

// "Path(Rect(x,y,w,h)+RoundedRect(x,y,w,h,r))"; "?" for a path of another supplier.
std::string RecordedForm(const PathInterface& inPath);
// "Brush(r,g,b,a)"; "?" for a brush of another supplier.
std::string RecordedForm(const BrushInterface& inBrush);
// "Color(r,g,b,a)".
std::string RecordedForm(const ColorRGBA& inColor);
// "Pen(r,g,b,a,width)"; "?" for a pen of another supplier.
std::string RecordedForm(const PenInterface& inPen);

} // namespace rynui::pictor::detail
