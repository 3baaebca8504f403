#include "rynui/pictor/Pictor.h"

#include "RecordingForms.h"

namespace rynui::pictor {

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

} // namespace rynui::pictor
