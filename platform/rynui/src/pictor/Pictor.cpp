#include "rynui/pictor/Pictor.h"

#include "RecordingForms.h"

#include <cstdio>

namespace rynui::pictor {

namespace {

std::string Number(float inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(inValue));
    return text;
}

} // namespace

void Pictor::FillPath(const PathP& inPath, const BrushP& inBrush)
{
    if (inPath.Get() == nullptr || inBrush.Get() == nullptr)
        return;
    Record("FillPath " + detail::RecordedForm(*inPath.Get()) + " " + detail::RecordedForm(*inBrush.Get()));
}

void Pictor::StrokePath(const PathP& inPath, const PenP& inPen)
{
    if (inPath.Get() == nullptr || inPen.Get() == nullptr)
        return;
    Record("StrokePath " + detail::RecordedForm(*inPath.Get()) + " " + detail::RecordedForm(*inPen.Get()));
}

void Pictor::SaveState()
{
    Record("SaveState");
}

void Pictor::RestoreState()
{
    Record("RestoreState");
}

void Pictor::SetMode(std::int32_t inMode)
{
    Record("SetMode " + std::to_string(inMode));
}

void Pictor::FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor)
{
    Record("FillRect Rect(" + Number(inRect.x) + "," + Number(inRect.y) + "," + Number(inRect.width) + ","
        + Number(inRect.height) + ") " + detail::RecordedForm(inColor));
}

void Pictor::DrawImage(const ImageInterface* inImage, const ryncore::geom::FloatPoint& inAt, float inValue)
{
    if (inImage == nullptr)
        return;
    Record("DrawImage " + inImage->Describe() + " " + Number(inAt.x) + "," + Number(inAt.y) + " "
        + Number(inValue));
}

} // namespace rynui::pictor
