/*
 * Draws on a default-constructed Pictor and compares its log of calls with expected strings. The
 * shapes and paints come from a RecordingSupplier and appear in the log as text.
 */
#include "rynui/pictor/Pictor.h"
#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/pictor/RoundedRectPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rynui::pictor;
using ryncore::geom::FloatRect;

TEST(Pictor, RecordsFillsAndStrokesWithTheirResources)
{
    RecordingSupplier supplier;
    PathP path(supplier);
    path.Get()->AddRect(FloatRect(1, 2, 3, 4));
    path.Get()->AddRoundedRect(FloatRect(5, 6, 7, 8.5f), 2);
    Pictor pictor;

    pictor.FillPath(path, BrushP(supplier, ColorRGBA(0.25f, 0.5f, 0.75f, 1.0f)));
    // Path and pen are temporaries, gone when the log is read, so it must hold their contents.
    pictor.StrokePath(rynui::GetRoundedRectPath(supplier, FloatRect(0, 0, 10, 10), 5),
        PenP(supplier, ColorRGBA(1.0f, 0.5f), 3));

    // A colour of two numbers is grey and opacity: (1.0f, 0.5f) is logged as 1,1,1,0.5.
    const std::vector<std::string> expected = {
        "FillPath(path(rect(1,2,3,4) roundedrect(5,6,7,8.5,2)), brush(0.25,0.5,0.75,1))",
        "StrokePath(path(roundedrect(0,0,10,10,5)), pen(1,1,1,0.5,3))",
    };
    EXPECT_EQ(pictor.GetRecordedCalls(), expected);
}

TEST(Pictor, EmptyHandlesDrawNothing)
{
    RecordingSupplier supplier;
    Pictor pictor;
    pictor.FillPath(PathP(), BrushP(supplier, ColorRGBA(1.0f, 1.0f)));
    // A path with a supplier but no shapes is not an empty handle, so this call is logged.
    pictor.StrokePath(PathP(supplier), PenP(supplier, ColorRGBA(1.0f, 1.0f), 1));
    PenP emptyPen(supplier, ColorRGBA(1.0f, 1.0f), 1);
    emptyPen.Reset();
    pictor.StrokePath(PathP(supplier), emptyPen);

    EXPECT_EQ(pictor.GetRecordedCalls(), std::vector<std::string>{"StrokePath(path(), pen(1,1,1,1,1))"});
}

} // namespace
