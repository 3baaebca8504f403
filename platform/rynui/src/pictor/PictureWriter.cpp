/*
 * Turns drawing calls into SVG elements appended to one string in call order, so later drawing
 * lies over earlier. Small helpers format numbers, colours and path data, and the drawing methods
 * join these into elements. Clips and child frames open groups that stay open across later calls;
 * mOpenGroups counts them, and saves and frames remember depths of that count so that closing
 * stops at the right group. Document closes what is still open in its own copy only, so drawing
 * may go on after it.
 */
#include "PictureWriter.h"

#include "RecordingResources.h"

#include "rynui/pictor/ImageInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rynui::pictor::detail {

namespace {

// The value is written as it stands, so text that may hold quotes or markup has to pass through
// XMLText first, as the font name does in Text.
std::string Attribute(const char* inName, const std::string& inValue)
{
    return std::string(" ") + inName + "=\"" + inValue + "\"";
}

// Plain decimals to a thousandth, without an exponent, which would round away whole units
// of a long list's positions; infinities and NaN as 0, and no "-0".
std::string Number(float inValue)
{
    if (!std::isfinite(inValue))
        return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(inValue));
    std::string number = text;
    // The format always writes a point, so only zeros behind it can go: "2.500" becomes "2.5", and
    // "100.000" becomes "100." and then "100".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return number == "-0" ? "0" : number;
}

std::string RectAttributes(const ryncore::geom::FloatRect& inRect)
{
    return Attribute("x", Number(inRect.x)) + Attribute("y", Number(inRect.y)) + Attribute("width", Number(inRect.width))
        + Attribute("height", Number(inRect.height));
}

// Maps 0 to 1 onto 0 to 255, rounding to the nearest: 0.5 gives 127.5 and so 128. Finite values
// outside the range are clamped; infinities and NaN count as 0.
int Channel(float inComponent)
{
    const float clamped = std::isfinite(inComponent) ? std::min(std::max(inComponent, 0.0f), 1.0f) : 0.0f;
    return static_cast<int>(std::lround(clamped * 255.0f));
}

std::string ColorValue(const ColorRGBA& inColor)
{
    return "rgb(" + std::to_string(Channel(inColor.GetRed())) + "," + std::to_string(Channel(inColor.GetGreen())) + ","
        + std::to_string(Channel(inColor.GetBlue())) + ")";
}

// The colour as a paint attribute ("fill", "stroke" or "stop-color"), with its opacity
// unless it is opaque.
std::string Paint(const char* inAttribute, const ColorRGBA& inColor)
{
    std::string text = Attribute(inAttribute, ColorValue(inColor));
    // Compared after rounding to 255 steps, so an alpha of 0.999 (254.7, rounded to 255) counts as
    // opaque.
    if (Channel(inColor.GetAlpha()) != 255)
    {
        const std::string name = inAttribute;
        const std::string opacity = name == "stop-color" ? "stop-opacity" : name + "-opacity";
        text += Attribute(opacity.c_str(), Number(inColor.GetAlpha()));
    }
    return text;
}

// Joins the figures into one path, each starting with its own M command. A path that is no
// RecordingPath, or has no figures, gives an empty string, on which FillPath and StrokePath write
// no element.
std::string PathData(const PathInterface& inPath)
{
    const auto* path = dynamic_cast<const RecordingPath*>(&inPath);
    if (path == nullptr)
        return "";
    std::string data;
    const auto point = [&data](const char* inCommand, float inX, float inY) {
        data += (data.empty() ? "" : " ") + std::string(inCommand) + Number(inX) + "," + Number(inY);
    };
    for (const PathFigure& figure : path->GetFigures())
    {
        const std::vector<float>& n = figure.numbers;
        switch (figure.kind)
        {
        case PathFigure::kRect:
            point("M", n[0], n[1]);
            point("L", n[0] + n[2], n[1]);
            point("L", n[0] + n[2], n[1] + n[3]);
            point("L", n[0], n[1] + n[3]);
            data += " Z";
            break;
        case PathFigure::kLine:
            point("M", n[0], n[1]);
            point("L", n[2], n[3]);
            break;
        case PathFigure::kPolygon:
            for (std::size_t i = 0; i + 1 < n.size(); i += 2)
                point(i == 0 ? "M" : "L", n[i], n[i + 1]);
            if (!n.empty())
                data += " Z";
            break;
        case PathFigure::kRoundedRect:
        {
            // Held to half the shorter side, so that neighbouring arcs cannot overlap, and to at
            // least 0. A rectangle at 0,0 of 10 by 4 with radius 5 gets min(5, 5, 2) = 2, and its
            // top edge runs from 2,0 to 8,0.
            const float r = std::max(0.0f, std::min({n[4], n[2] / 2.0f, n[3] / 2.0f}));
            // After the radii come no rotation, the small arc, and the sweep that is clockwise
            // with y pointing down, which matches the order of the edges below.
            const std::string arc = " A" + Number(r) + "," + Number(r) + " 0 0 1 ";
            const float right = n[0] + n[2];
            const float bottom = n[1] + n[3];
            point("M", n[0] + r, n[1]);
            point("L", right - r, n[1]);
            data += arc + Number(right) + "," + Number(n[1] + r);
            point("L", right, bottom - r);
            data += arc + Number(right - r) + "," + Number(bottom);
            point("L", n[0] + r, bottom);
            data += arc + Number(n[0]) + "," + Number(bottom - r);
            point("L", n[0], n[1] + r);
            data += arc + Number(n[0] + r) + "," + Number(n[1]) + " Z";
            break;
        }
        }
    }
    return data;
}

// Packs three bytes into 24 bits and writes them as four digits of six bits. A short last group is
// filled up with zero bits, and only count + 1 digits are written before the padding: the single
// byte "M" (0x4D) gives "TQ==".
std::string Base64(const std::string& inBytes)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((inBytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < inBytes.size(); at += 3)
    {
        const std::size_t count = std::min<std::size_t>(3, inBytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = (group << 8) | (i < count ? static_cast<unsigned char>(inBytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kDigits[(group >> (18 - 6 * i)) & 0x3f] : '=';
    }
    return text;
}

} // namespace

std::string XMLText(const std::string& inUTF8)
{
    std::string text;
    text.reserve(inUTF8.size());
    // Bytes can be tested singly because UTF-8 uses values below 0x80 only for ASCII characters.
    // The single pass also keeps the & of a written entity from being escaped again.
    for (const char unit : inUTF8)
    {
        switch (unit)
        {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default: text += unit; break;
        }
    }
    return text;
}

std::string XMLText(const ryncore::UTF16String& inText)
{
    ryncore::UTF16String allowed;
    allowed.reserve(inText.size());
    for (const char16_t unit : inText)
    {
        if (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r')
            continue;
        allowed += unit == 0xFFFE || unit == 0xFFFF ? char16_t(0xFFFD) : unit;
    }
    return XMLText(ryncore::utility::UTF16to8(allowed));
}

ryncore::UTF16String FittedText(const ryncore::UTF16String& inText, float inFontSize, float inWidth)
{
    // The same 0.6 of the font size per UTF-16 unit as in RecordingFont::MeasureText; the two have
    // to agree.
    const float unit = 0.6f * inFontSize;
    if (!(inWidth > 0.0f) || !(unit > 0.0f) || unit * static_cast<float>(inText.size()) <= inWidth)
        return inText;
    // One unit is kept back for the ellipsis. Size 10 and width 40 give units of 6: eight need 48,
    // so room is 5.67, five are kept, and with the ellipsis they take 36. Without room the
    // ellipsis stands alone.
    const float room = inWidth / unit - 1.0f;
    const std::size_t kept = room > 0.0f ? static_cast<std::size_t>(room) : 0;
    return inText.substr(0, std::min(kept, inText.size())) + u"\u2026";
}

void PictureWriter::FillRect(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inColor)
{
    mBody += "<rect" + RectAttributes(inRect) + Paint("fill", inColor) + "/>\n";
}

void PictureWriter::FillPath(const PathInterface& inPath, const ColorRGBA& inColor)
{
    const std::string data = PathData(inPath);
    if (!data.empty())
        mBody += "<path" + Attribute("d", data) + Paint("fill", inColor) + "/>\n";
}

void PictureWriter::StrokePath(const PathInterface& inPath, const ColorRGBA& inColor, float inWidth)
{
    const std::string data = PathData(inPath);
    // SVG fills a path black by default, so a stroke alone needs fill="none".
    if (!data.empty())
        mBody += "<path" + Attribute("d", data) + Attribute("fill", "none") + Paint("stroke", inColor)
            + Attribute("stroke-width", Number(inWidth)) + "/>\n";
}

void PictureWriter::Text(const ryncore::UTF16String& inText, float inX, float inBaselineY,
    const ryncore::UTF16String& inFontName, float inFontSize, const ColorRGBA& inColor, const char* inAnchor)
{
    const std::string family = inFontName.empty() ? "sans-serif" : XMLText(inFontName) + ", sans-serif";
    // The anchor "start" is SVG's default and is left out; xml:space keeps repeated and outer
    // spaces from being collapsed.
    mBody += "<text" + Attribute("x", Number(inX)) + Attribute("y", Number(inBaselineY)) + Attribute("font-family", family)
        + Attribute("font-size", Number(inFontSize)) + Paint("fill", inColor)
        + (std::string(inAnchor) == "start" ? "" : Attribute("text-anchor", inAnchor)) + " xml:space=\"preserve\">"
        + XMLText(inText) + "</text>\n";
}

void PictureWriter::Image(const ImageInterface& inImage, const ryncore::geom::FloatPoint& inTopLeft, float inOpacity)
{
    const ryncore::geom::FloatRect frame(inTopLeft.x, inTopLeft.y, static_cast<float>(inImage.GetWidth()),
        static_cast<float>(inImage.GetHeight()));
    const std::string png = inImage.GetPNGData();
    if (png.empty())
    {
        if (!frame.IsEmpty())
            mBody += "<rect" + RectAttributes(frame) + " fill=\"none\" stroke=\"rgb(128,128,128)\""
                + " stroke-dasharray=\"2,2\"/>\n";
        return;
    }
    mBody += "<image" + RectAttributes(frame)
        + (inOpacity < 1.0f ? Attribute("opacity", Number(std::max(inOpacity, 0.0f))) : "")
        + Attribute("xlink:href", "data:image/png;base64," + Base64(png)) + "/>\n";
}

void PictureWriter::Gradient(const ryncore::geom::FloatRect& inRect, const ColorRGBA& inFrom, const ColorRGBA& inTo,
    float inMidpoint, int inAngle)
{
    const double radians = inAngle * 3.14159265358979323846 / 180.0;
    // The ends lie half a unit to either side of the centre, in fractions of the rectangle, which
    // are SVG's default units for gradients. 0 degrees runs from 0,0.5 to 1,0.5 and 90 degrees
    // from 0.5,0 to 0.5,1.
    const float dx = static_cast<float>(std::cos(radians)) / 2.0f;
    const float dy = static_cast<float>(std::sin(radians)) / 2.0f;
    const ColorRGBA middle((inFrom.GetRed() + inTo.GetRed()) / 2, (inFrom.GetGreen() + inTo.GetGreen()) / 2,
        (inFrom.GetBlue() + inTo.GetBlue()) / 2, (inFrom.GetAlpha() + inTo.GetAlpha()) / 2);
    const auto stop = [](float inOffset, const ColorRGBA& inColor) {
        return "<stop" + Attribute("offset", Number(std::min(std::max(inOffset, 0.0f), 1.0f)))
            + Paint("stop-color", inColor) + "/>";
    };
    const std::string id = NextID("gradient");
    mBody += "<linearGradient" + Attribute("id", id) + Attribute("x1", Number(0.5f - dx))
        + Attribute("y1", Number(0.5f - dy)) + Attribute("x2", Number(0.5f + dx)) + Attribute("y2", Number(0.5f + dy))
        + ">" + stop(0.0f, inFrom) + stop(inMidpoint, middle) + stop(1.0f, inTo) + "</linearGradient>\n";
    mBody += "<rect" + RectAttributes(inRect) + Attribute("fill", "url(#" + id + ")") + "/>\n";
}

// Only the depth is kept: after a save at depth 1 and two clips the depth is 3, and the restore
// writes two closing tags.
void PictureWriter::SaveState()
{
    mSaved.push_back(mOpenGroups);
}

void PictureWriter::RestoreState()
{
    // Inside a frame only saves made since its BeginFrame may be undone; without this floor a
    // surplus restore in a child would close groups of its frame or its parent.
    const std::size_t floor = mFrames.empty() ? 0 : mFrames.back().saved;
    if (mSaved.size() <= floor)
        return;
    CloseGroupsTo(mSaved.back());
    mSaved.pop_back();
}

void PictureWriter::Clip(const ryncore::geom::FloatRect& inRect)
{
    OpenClipGroup(inRect);
}

void PictureWriter::BeginFrame(const ryncore::geom::FloatPoint& inOffset, const ryncore::geom::FloatRect& inClip)
{
    // Noted before either group is opened, so that EndFrame closes both the translation and the
    // clip.
    mFrames.push_back({mOpenGroups, mSaved.size()});
    mBody += "<g" + Attribute("transform", "translate(" + Number(inOffset.x) + "," + Number(inOffset.y) + ")") + ">\n";
    ++mOpenGroups;
    // The clip has to be opened inside the translated group, because its rectangle is read in the
    // coordinates in force there.
    OpenClipGroup(inClip);
}

void PictureWriter::EndFrame()
{
    if (mFrames.empty())
        return;
    CloseGroupsTo(mFrames.back().openGroups);
    // Drops saves the child did not restore. The floor in RestoreState keeps at least this many,
    // so the list only ever shrinks here.
    mSaved.resize(mFrames.back().saved);
    mFrames.pop_back();
}

std::string PictureWriter::Document(const ryncore::geom::FloatRect& inArea) const
{
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
        + Attribute("width", Number(inArea.width)) + Attribute("height", Number(inArea.height))
        + Attribute("viewBox", Number(inArea.x) + " " + Number(inArea.y) + " " + Number(inArea.width) + " "
            + Number(inArea.height))
        + ">\n" + mBody;
    for (std::size_t open = 0; open < mOpenGroups; ++open)
        document += "</g>\n";
    return document + "</svg>\n";
}

void PictureWriter::OpenClipGroup(const ryncore::geom::FloatRect& inRect)
{
    const std::string id = NextID("clip");
    mBody += "<clipPath" + Attribute("id", id) + "><rect" + RectAttributes(inRect) + "/></clipPath>\n";
    mBody += "<g" + Attribute("clip-path", "url(#" + id + ")") + ">\n";
    ++mOpenGroups;
}

void PictureWriter::CloseGroupsTo(std::size_t inDepth)
{
    for (; mOpenGroups > inDepth; --mOpenGroups)
        mBody += "</g>\n";
}

// One counter serves clips and gradients and is not set back, so ids stay unique within the
// document: clip1, gradient2, clip3.
std::string PictureWriter::NextID(const char* inPrefix)
{
    return inPrefix + std::to_string(mNextID++);
}

} // namespace rynui::pictor::detail
