#include "rynui/pictor/RecordingSupplier.h"

#include "RecordingText.h"

#include "ryncore/utility/UTFString.h"

#include <string>
#include <vector>

namespace rynui::pictor {

namespace {

using detail::ColorNumbers;
using detail::Numbers;

class RecordingFont : public FontInterface
{
public:
    RecordingFont(const char16_t* inName, float inSize)
        : mName(inName != nullptr ? inName : u""), mSize(inSize)
    {
    }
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

private:
    ryncore::UTF16String mName;
    float mSize;
};

class RecordingBrush : public BrushInterface
{
public:
    explicit RecordingBrush(const ColorRGBA& inColor) : mColor(inColor) {}
    std::string Describe() const override { return "brush(" + ColorNumbers(mColor) + ")"; }

private:
    ColorRGBA mColor;
};

class RecordingPath : public PathInterface
{
public:
    void AddRect(const ryncore::geom::FloatRect& inRect) override
    {
        mParts.push_back("rect(" + Numbers({inRect.x, inRect.y, inRect.width, inRect.height}) + ")");
    }
    void AddLine(const ryncore::geom::FloatPoint& inFrom, const ryncore::geom::FloatPoint& inTo) override
    {
        mParts.push_back("line(" + Numbers({inFrom.x, inFrom.y, inTo.x, inTo.y}) + ")");
    }
    void AddPolygon(const ryncore::geom::FloatPoint* inPoints, std::size_t inCount) override
    {
        std::string points;
        for (std::size_t i = 0; i < inCount; ++i)
            points += (i == 0 ? "" : ",") + Numbers({inPoints[i].x, inPoints[i].y});
        mParts.push_back("polygon(" + points + ")");
    }
    void AddRoundedRect(const ryncore::geom::FloatRect& inRect, float inRadius) override
    {
        mParts.push_back(
            "roundedrect(" + Numbers({inRect.x, inRect.y, inRect.width, inRect.height, inRadius}) + ")");
    }
    std::string Describe() const override
    {
        std::string text = "path(";
        for (std::size_t i = 0; i < mParts.size(); ++i)
            text += (i == 0 ? "" : " ") + mParts[i];
        return text + ")";
    }

private:
    std::vector<std::string> mParts;
};

class RecordingPen : public PenInterface
{
public:
    RecordingPen(const ColorRGBA& inColor, float inWidth) : mColor(inColor), mWidth(inWidth) {}
    std::string Describe() const override { return "pen(" + ColorNumbers(mColor) + "," + Numbers({mWidth}) + ")"; }

private:
    ColorRGBA mColor;
    float mWidth;
};

} // namespace

FontInterface* RecordingSupplier::MakeFont(const char16_t* inName, std::int32_t, float inSize)
{
    return new RecordingFont(inName, inSize);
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

} // namespace rynui::pictor
