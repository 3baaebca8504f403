#pragma once

// The drawing resources of the recording surface, which keep what they were made with so
// that a picture can draw them as well as the recorded calls can name them.

#include "RecordingText.h"

#include "rynui/pictor/SupplierInterface.h"

#include "ryncore/utility/UTFString.h"

#include <string>
#include <utility>
#include <vector>

namespace rynui::pictor::detail {

class RecordingFont : public FontInterface
{
public:
    RecordingFont(const char16_t* inName, float inSize) : mName(inName != nullptr ? inName : u""), mSize(inSize) {}
    float MeasureText(const char16_t*, std::size_t inLength) const override
    {
        return 0.6f * mSize * static_cast<float>(inLength);
    }
    float GetAscent() const override { return 0.8f * mSize; }
    float GetDescent() const override { return 0.2f * mSize; }
    std::string Describe() const override
    {
        return "font(" + ryncore::utility::UTF16to8(mName) + "," + Numbers({mSize}) + ")";
    }

    const ryncore::UTF16String& GetName() const { return mName; }
    float GetSize() const { return mSize; }

private:
    ryncore::UTF16String mName;
    float mSize;
};

class RecordingBrush : public BrushInterface
{
public:
    explicit RecordingBrush(const ColorRGBA& inColor) : mColor(inColor) {}
    std::string Describe() const override { return "brush(" + ColorNumbers(mColor) + ")"; }

    const ColorRGBA& GetColor() const { return mColor; }

private:
    ColorRGBA mColor;
};

// One figure of a path: its kind and its numbers as the path operation took them.
struct PathFigure
{
    enum Kind
    {
        kRect,        // x, y, width, height
        kLine,        // from x, from y, to x, to y
        kPolygon,     // x, y of each point
        kRoundedRect  // x, y, width, height, radius
    };
    Kind kind;
    std::vector<float> numbers;
};

class RecordingPath : public PathInterface
{
public:
    void AddRect(const ryncore::geom::FloatRect& inRect) override
    {
        mFigures.push_back({PathFigure::kRect, {inRect.x, inRect.y, inRect.width, inRect.height}});
    }
    void AddLine(const ryncore::geom::FloatPoint& inFrom, const ryncore::geom::FloatPoint& inTo) override
    {
        mFigures.push_back({PathFigure::kLine, {inFrom.x, inFrom.y, inTo.x, inTo.y}});
    }
    void AddPolygon(const ryncore::geom::FloatPoint* inPoints, std::size_t inCount) override
    {
        PathFigure figure{PathFigure::kPolygon, {}};
        for (std::size_t i = 0; i < inCount; ++i)
        {
            figure.numbers.push_back(inPoints[i].x);
            figure.numbers.push_back(inPoints[i].y);
        }
        mFigures.push_back(std::move(figure));
    }
    void AddRoundedRect(const ryncore::geom::FloatRect& inRect, float inRadius) override
    {
        mFigures.push_back({PathFigure::kRoundedRect, {inRect.x, inRect.y, inRect.width, inRect.height, inRadius}});
    }
    std::string Describe() const override;

    const std::vector<PathFigure>& GetFigures() const { return mFigures; }

private:
    std::vector<PathFigure> mFigures;
};

class RecordingPen : public PenInterface
{
public:
    RecordingPen(const ColorRGBA& inColor, float inWidth) : mColor(inColor), mWidth(inWidth) {}
    std::string Describe() const override { return "pen(" + ColorNumbers(mColor) + "," + Numbers({mWidth}) + ")"; }

    const ColorRGBA& GetColor() const { return mColor; }
    float GetWidth() const { return mWidth; }

private:
    ColorRGBA mColor;
    float mWidth;
};

} // namespace rynui::pictor::detail
