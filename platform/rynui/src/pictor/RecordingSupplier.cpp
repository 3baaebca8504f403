#include "rynui/pictor/RecordingSupplier.h"

#include "RecordingForms.h"

#include <cstdio>
#include <string>
#include <vector>

namespace rynui::pictor {

namespace {

std::string Number(float inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(inValue));
    return text;
}

std::string Numbers(const std::vector<float>& inValues)
{
    std::string text;
    for (const float value : inValues)
        text += (text.empty() ? "" : ",") + Number(value);
    return text;
}

std::string ColorNumbers(const ColorRGBA& inColor)
{
    return Numbers({inColor.GetRed(), inColor.GetGreen(), inColor.GetBlue(), inColor.GetAlpha()});
}

class RecordingFont : public FontInterface
{
public:
    explicit RecordingFont(float inSize) : mSize(inSize) {}
    float MeasureText(const char16_t*, std::size_t inLength) const override
    {
        return 0.6f * mSize * static_cast<float>(inLength);
    }

private:
    float mSize;
};

class RecordingBrush : public BrushInterface
{
public:
    explicit RecordingBrush(const ColorRGBA& inColor) : mForm("Brush(" + ColorNumbers(inColor) + ")") {}
    const std::string mForm;
};

class RecordingPath : public PathInterface
{
public:
    void AddRect(const ryncore::geom::FloatRect& inRect) override
    {
        Add("Rect(" + Numbers({inRect.x, inRect.y, inRect.width, inRect.height}) + ")");
    }
    void AddLine(const ryncore::geom::FloatPoint& inFrom, const ryncore::geom::FloatPoint& inTo) override
    {
        Add("Line(" + Numbers({inFrom.x, inFrom.y, inTo.x, inTo.y}) + ")");
    }
    void AddRoundedRect(const ryncore::geom::FloatRect& inRect, float inRadius) override
    {
        Add("RoundedRect(" + Numbers({inRect.x, inRect.y, inRect.width, inRect.height, inRadius}) + ")");
    }
    std::string Form() const { return "Path(" + mFigures + ")"; }

private:
    void Add(const std::string& inFigure) { mFigures += (mFigures.empty() ? "" : "+") + inFigure; }

    std::string mFigures;
};

class RecordingPen : public PenInterface
{
public:
    RecordingPen(const ColorRGBA& inColor, float inWidth)
        : mForm("Pen(" + ColorNumbers(inColor) + "," + Number(inWidth) + ")")
    {
    }
    const std::string mForm;
};

} // namespace

FontInterface* RecordingSupplier::MakeFont(const char16_t*, std::int32_t, float inSize)
{
    return new RecordingFont(inSize);
}

BrushInterface* RecordingSupplier::MakeSolidBrush(const ColorRGBA& inColor)
{
    return new RecordingBrush(inColor);
}

PathInterface* RecordingSupplier::MakePath()
{
    return new RecordingPath;
}

PenInterface* RecordingSupplier::MakePen(const ColorRGBA& inColor, float inWidth)
{
    return new RecordingPen(inColor, inWidth);
}

namespace detail {

std::string RecordedForm(const PathInterface& inPath)
{
    const auto* path = dynamic_cast<const RecordingPath*>(&inPath);
    return path != nullptr ? path->Form() : "?";
}

std::string RecordedForm(const BrushInterface& inBrush)
{
    const auto* brush = dynamic_cast<const RecordingBrush*>(&inBrush);
    return brush != nullptr ? brush->mForm : "?";
}

std::string RecordedForm(const ColorRGBA& inColor)
{
    return "Color(" + ColorNumbers(inColor) + ")";
}

std::string RecordedForm(const PenInterface& inPen)
{
    const auto* pen = dynamic_cast<const RecordingPen*>(&inPen);
    return pen != nullptr ? pen->mForm : "?";
}

} // namespace detail

} // namespace rynui::pictor
