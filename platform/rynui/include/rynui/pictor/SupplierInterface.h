#pragma once

#include "ryncore/geom/PointT.h"
#include "ryncore/geom/RectT.h"
#include "ryncore/utility/RefCountedObject.h"
#include "rynui/pictor/ColorRGBA.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace rynui::pictor {

// The implementation of a font of one drawing surface, shared through FontP.
class FontInterface : public ryncore::utility::RefCountedObject
{
public:
    ~FontInterface() override = default;
    // The width of the first inLength units of inText; a font that cannot measure answers 0.
    virtual float MeasureText(const char16_t* inText, std::size_t inLength) const
    {
        static_cast<void>(inText);
        static_cast<void>(inLength);
        return 0.0f;
    }
    // The height above and below the baseline; a font that cannot measure answers 0.
    virtual float GetAscent() const { return 0.0f; }
    virtual float GetDescent() const { return 0.0f; }
    // How a recording surface writes the font in its drawing calls.
    virtual std::string Describe() const { return "font"; }

protected:
    FontInterface() = default;
};

// The implementation of a brush of one drawing surface, shared through BrushP.
class BrushInterface : public ryncore::utility::RefCountedObject
{
public:
    ~BrushInterface() override = default;
    // How a recording surface writes the brush in its drawing calls.
    virtual std::string Describe() const { return "brush"; }

protected:
    BrushInterface() = default;
};

// The implementation of a path of one drawing surface, shared through PathP.
class PathInterface : public ryncore::utility::RefCountedObject
{
public:
    ~PathInterface() override = default;
    // How a recording surface writes the path in its drawing calls.
    virtual std::string Describe() const { return "path"; }
    // Adds the outline of a rectangle (local coordinates) as a closed figure.
    virtual void AddRect(const ryncore::geom::FloatRect& inRect) { static_cast<void>(inRect); }
    // Adds a straight line (local coordinates) as an open figure.
    virtual void AddLine(const ryncore::geom::FloatPoint& inFrom, const ryncore::geom::FloatPoint& inTo)
    {
        static_cast<void>(inFrom);
        static_cast<void>(inTo);
    }
    // Adds the polygon through inCount points (local coordinates) as a closed figure.
    virtual void AddPolygon(const ryncore::geom::FloatPoint* inPoints, std::size_t inCount)
    {
        static_cast<void>(inPoints);
        static_cast<void>(inCount);
    }
    // Adds a rectangle with corners rounded by inRadius as a closed figure.
    virtual void AddRoundedRect(const ryncore::geom::FloatRect& inRect, float inRadius)
    {
        static_cast<void>(inRect);
        static_cast<void>(inRadius);
    }

protected:
    PathInterface() = default;
};

// The implementation of a pen of one drawing surface, shared through PenP.
class PenInterface : public ryncore::utility::RefCountedObject
{
public:
    ~PenInterface() override = default;
    // How a recording surface writes the pen in its drawing calls.
    virtual std::string Describe() const { return "pen"; }

protected:
    PenInterface() = default;
};

// The maker of the drawing resources of one surface. Each operation returns a new,
// still uncounted implementation object (count 0); the handle that receives it owns it
// from then on. Each may throw when the surface cannot make the resource.
class SupplierInterface
{
public:
    virtual ~SupplierInterface() = default;

    // A font by its name, an option of the surface and a size.
    virtual FontInterface* MakeFont(const char16_t* inName, std::int32_t inOption, float inSize) = 0;

    // A brush that fills with one colour.
    virtual BrushInterface* MakeSolidBrush(const ColorRGBA& inColor) = 0;

    // A path with nothing in it yet.
    virtual PathInterface* MakePath() = 0;

    // A pen of one colour and line width.
    virtual PenInterface* MakePen(const ColorRGBA& inColor, float inWidth) = 0;

protected:
    SupplierInterface() = default;
    SupplierInterface(const SupplierInterface&) = default;
    SupplierInterface& operator=(const SupplierInterface&) = default;
};

} // namespace rynui::pictor
