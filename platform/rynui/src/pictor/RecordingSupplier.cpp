#include "rynui/pictor/RecordingSupplier.h"

#include <cstdio>

namespace rynui::pictor {

namespace {

class RecordingFont : public FontInterface
{
public:
    explicit RecordingFont(float inSize) : mSize(inSize) {}
    float MeasureText(const char16_t*, std::size_t inLength) const override
    {
        return 0.6f * mSize * static_cast<float>(inLength);
    }
    float GetAscent() const override { return 0.8f * mSize; }
    float GetDescent() const override { return 0.2f * mSize; }

private:
    float mSize;
};

std::string Number(float inValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(inValue));
    return text;
}

class RecordingBrush : public BrushInterface
{
public:
    explicit RecordingBrush(const ColorRGBA& inColor) : mColor(inColor) {}
    std::string Describe() const override
    {
        return "rgba(" + Number(mColor.GetRed()) + "," + Number(mColor.GetGreen()) + ","
            + Number(mColor.GetBlue()) + "," + Number(mColor.GetAlpha()) + ")";
    }

private:
    ColorRGBA mColor;
};

class RecordingPath : public PathInterface
{
public:
    void AddRect(const ryncore::geom::FloatRect& inRect) override
    {
        mFigures += (mFigures.empty() ? "rect(" : " rect(") + Number(inRect.x) + "," + Number(inRect.y)
            + "," + Number(inRect.width) + "," + Number(inRect.height) + ")";
    }
    std::string Describe() const override { return mFigures; }

private:
    std::string mFigures;
};

class RecordingPen : public PenInterface
{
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

PenInterface* RecordingSupplier::MakePen(const ColorRGBA&, float)
{
    return new RecordingPen;
}

} // namespace rynui::pictor
