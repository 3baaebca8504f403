#pragma once

// The picture a surface keeps besides its recorded calls: its drawing as the elements of an
// SVG document, in drawing order, with the groups that clipping and child frames open.

#include "rynui/pictor/ColorRGBA.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/UTFString.h"

#include <cstddef>
#include <string>
#include <vector>

namespace rynui::pictor {

class ImageInterface;
class PathInterface;

namespace detail {

// Text for SVG: characters XML 1.0 does not allow are left out (U+FFFE and U+FFFF become
// U+FFFD), the markup characters are written as entities.
std::string XMLText(const ryncore::UTF16String& inText);
std::string XMLText(const std::string& inUTF8);

// inText shortened at its end, with an ellipsis, to what the recording fonts' metrics fit
// in inWidth; a width that is not above 0 keeps it whole.
ryncore::UTF16String FittedText(const ryncore::UTF16String& inText, float inFontSize, float inWidth);

class PictureWriter
{
public:
    void FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor);
    // A path of another surface than the recording one has no figures to draw.
    void FillPath(const PathInterface& inPath, const ColorRGBA& inColor);
    void StrokePath(const PathInterface& inPath, const ColorRGBA& inColor, float inWidth);
    // inAnchor: "start", "middle" or "end".
    void Text(const ryncore::UTF16String& inText, float inX, float inBaselineY, const ryncore::UTF16String& inFontName,
        float inFontSize, const ColorRGBA& inColor, const char* inAnchor = "start");
    // An image without PNG data shows as a dashed outline of its size.
    void Image(const ImageInterface& inImage, const ryncore::geom::FloatPoint& inTopLeft, float inOpacity);
    // A linear gradient across the rectangle, at inAngle degrees (0: left to right, 90:
    // top to bottom), through the mean colour at inMidpoint.
    void Gradient(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inFrom, const ColorRGBA& inTo,
        float inMidpoint, int inAngle);

    void SaveState();
    // Closes what was opened since the matching SaveState; an unmatched one does nothing.
    void RestoreState();
    void Clip(const ryncore::geom::FloatRect& inRect);
    // A child drawn in its own coordinates: moved by inOffset and clipped to inClip (in the
    // child's coordinates). EndFrame closes whatever the child left open.
    void BeginFrame(const ryncore::geom::FloatPoint& inOffset, const ryncore::geom::FloatRect& inClip);
    void EndFrame();

    // The whole document showing inArea.
    std::string Document(const ryncore::geom::FloatRect& inArea) const;

private:
    void OpenClipGroup(const ryncore::geom::FloatRect& inRect);
    void CloseGroupsTo(std::size_t inDepth);
    std::string NextID(const char* inPrefix);

    std::string mBody;
    std::size_t mOpenGroups = 0;
    std::size_t mNextID = 1;
    // The open-group depth at each SaveState not yet restored.
    std::vector<std::size_t> mSaved;
    struct Frame
    {
        std::size_t openGroups;
        std::size_t saved;
    };
    std::vector<Frame> mFrames;
};

} // namespace detail

} // namespace rynui::pictor
