#include "rynui/pictor/RecordingSupplier.h"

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

private:
    float mSize;
};

class RecordingBrush : public BrushInterface
{
};

class RecordingPath : public PathInterface
{
};

class RecordingPen : public PenInterface
{
};

} // namespace

FontInterface* RecordingSupplier::MakeFont(const char16_t*, std::int32_t, float inSize)
{
    return new RecordingFont(inSize);
}

BrushInterface* RecordingSupplier::MakeSolidBrush(const ColorRGBA&)
{
    return new RecordingBrush;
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
