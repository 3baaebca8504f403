#pragma once

#include "rynui/pictor/ColorRGBA.h"
#include "rynui/pictor/SupplierInterface.h"
#include "rynui/utility/SharedPImpl.h"

#include <cstddef>
#include <cstdint>

// The drawing handles: values that share a font, brush, path or pen made by a surface's
// supplier. Each constructor starts from an empty handle, so a supplier that throws
// leaves nothing behind; each Remake asks the supplier again and lets go of the old
// resource only once the new one is there (a throw keeps the old one).

namespace rynui::pictor {

// A shared font.
class FontP : public utility::SharedPImpl<FontInterface>
{
public:
    // An empty handle: no font, and no supplier asked. Whoever draws with it uses its own.
    FontP() = default;

    // A font of the supplier's surface by name, option and size.
    FontP(SupplierInterface& inSupplier, const char16_t* inName, std::int32_t inOption,
        float inSize)
    {
        Remake(inSupplier, inName, inOption, inSize);
    }

    // Replaces the font with a new one of the supplier's.
    void Remake(SupplierInterface& inSupplier, const char16_t* inName, std::int32_t inOption,
        float inSize)
    {
        Adopt(inSupplier.MakeFont(inName, inOption, inSize));
    }
};

// A shared solid brush.
class BrushP : public utility::SharedPImpl<BrushInterface>
{
public:
    // A brush of the supplier's surface that fills with inColor.
    BrushP(SupplierInterface& inSupplier, const ColorRGBA& inColor)
    {
        Remake(inSupplier, inColor);
    }

    // Replaces the brush with a new one of the supplier's.
    void Remake(SupplierInterface& inSupplier, const ColorRGBA& inColor)
    {
        Adopt(inSupplier.MakeSolidBrush(inColor));
    }
};

// A shared path.
class PathP : public utility::SharedPImpl<PathInterface>
{
public:
    // An empty handle: no path, and no supplier asked.
    PathP() = default;

    // An empty path of the supplier's surface.
    explicit PathP(SupplierInterface& inSupplier) { Remake(inSupplier); }

    // Replaces the path with a new, empty one of the supplier's.
    void Remake(SupplierInterface& inSupplier) { Adopt(inSupplier.MakePath()); }

    // Adds a closed rectangle; an empty handle stays empty.
    void AddRect(const ryncore::geom::FloatRect& inRect)
    {
        if (Get() != nullptr)
            Get()->AddRect(inRect);
    }
    // Adds an open straight line; an empty handle stays empty.
    void AddLine(const ryncore::geom::FloatPoint& inFrom, const ryncore::geom::FloatPoint& inTo)
    {
        if (Get() != nullptr)
            Get()->AddLine(inFrom, inTo);
    }
    // Adds a closed polygon; an empty handle stays empty.
    void AddPolygon(const ryncore::geom::FloatPoint* inPoints, std::size_t inCount)
    {
        if (Get() != nullptr)
            Get()->AddPolygon(inPoints, inCount);
    }
};

// A shared pen.
class PenP : public utility::SharedPImpl<PenInterface>
{
public:
    // A pen of the supplier's surface with inColor and inWidth.
    PenP(SupplierInterface& inSupplier, const ColorRGBA& inColor, float inWidth)
    {
        Remake(inSupplier, inColor, inWidth);
    }

    // Replaces the pen with a new one of the supplier's.
    void Remake(SupplierInterface& inSupplier, const ColorRGBA& inColor, float inWidth)
    {
        Adopt(inSupplier.MakePen(inColor, inWidth));
    }
};

} // namespace rynui::pictor
