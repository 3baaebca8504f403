#include "zyl/workspace/TopLevelWindow.h"
#include "zyl/workspace/Workspace.h"

#include "rynui/testing/Testing.h"
#include "rynui/ui/OS_ReceiveData.h"
#include "rynui/ui/UI_SubView.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <cmath>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <ole2.h>
#endif

namespace {

using ryncore::geom::FloatPoint;
using ryncore::geom::FloatRect;
using rynui::ui::OS_ReceiveData;
using rynui::ui::UI_SubView;
using Log = std::vector<std::string>;

constexpr std::int32_t kCopy = 1;

std::string At(const FloatPoint& inPoint)
{
    return std::to_string(std::lround(inPoint.x)) + "," + std::to_string(std::lround(inPoint.y));
}

std::string TextOf(const OS_ReceiveData* inData)
{
    return inData != nullptr ? std::string(inData->GetText().begin(), inData->GetText().end()) : "-";
}

// A view that takes drags (or not) and records what reaches it.
class DropView : public UI_SubView
{
public:
    DropView(std::string inName, Log& ioLog, bool inWants, int* ioDestroyed = nullptr)
        : mName(std::move(inName)), mLog(ioLog), mWants(inWants), mDestroyed(ioDestroyed)
    {
    }
    ~DropView() override
    {
        if (mDestroyed != nullptr)
            ++*mDestroyed;
    }

    bool UI_WantsDragDropEvents() const override { return mWants; }
    bool UI_HandleDragEnter(const FloatPoint& inPoint, OS_ReceiveData* inData, std::int32_t& outEffect) override
    {
        return Record("enter", inPoint, inData, outEffect);
    }
    bool UI_HandleDragOver(const FloatPoint& inPoint, OS_ReceiveData* inData, std::int32_t& outEffect) override
    {
        return Record("over", inPoint, inData, outEffect);
    }
    void UI_HandleDragLeave() override { mLog.push_back(mName + " leave"); }
    bool UI_HandleDrop(const FloatPoint& inPoint, OS_ReceiveData* inData, std::int32_t& outEffect) override
    {
        return Record("drop", inPoint, inData, outEffect);
    }

    bool mTakes = true;

private:
    bool Record(const char* inWhat, const FloatPoint& inPoint, OS_ReceiveData* inData, std::int32_t& outEffect)
    {
        mLog.push_back(mName + " " + inWhat + " " + At(inPoint) + " " + TextOf(inData));
        if (mTakes)
            outEffect = kCopy;
        return mTakes;
    }

    std::string mName;
    Log& mLog;
    bool mWants;
    int* mDestroyed;
};

template <class View, class... Args>
View* AddView(rynui::ui::UI_Container& ioParent, const FloatRect& inFrame, Args&&... inArgs)
{
    boost::intrusive_ptr<View> view(new View(std::forward<Args>(inArgs)...));
    view->UI_SetLocalRectF(inFrame);
    ioParent.ChildPushBack(view);
    return view.get();
}

// A further top-level window of the framework's workspace holding a content view at
// (20, 30) with two views that take drags, "left" (holding a view that does not) and
// "right", and one that does not, "plain".
class TopLevelWindowDrops : public ::testing::Test
{
protected:
    TopLevelWindowDrops()
    {
        rynui::ui::OS_Window::UI_Initialize(GetModuleHandleW(nullptr));
        rynworkspace::workspace::Workspace& workspace = *mWorkspace;
        mWindow = workspace.CreateTopLevelWindow(false, nullptr);
        mWorkspace->ChildPushBack(mWindow);
        auto* content = AddView<UI_SubView>(*mWindow, FloatRect(20, 30, 400, 200));
        mLeft = AddView<DropView>(*content, FloatRect(10, 10, 50, 50), "left", mLog, true, &mLeftDestroyed);
        AddView<DropView>(*mLeft, FloatRect(5, 5, 20, 20), "inner", mLog, false);
        mRight = AddView<DropView>(*content, FloatRect(100, 10, 50, 50), "right", mLog, true);
        AddView<DropView>(*content, FloatRect(200, 10, 50, 50), "plain", mLog, false);
    }

    Log mLog;
    int mLeftDestroyed = 0;
    boost::intrusive_ptr<zyl::workspace::Workspace> mWorkspace{new zyl::workspace::Workspace};
    boost::intrusive_ptr<rynworkspace::workspace::TopLevelWindow> mWindow;
    DropView* mLeft = nullptr;
    DropView* mRight = nullptr;
};

TEST_F(TopLevelWindowDrops, ADropReachesTheViewUnderThePointerInItsOwnCoordinates)
{
    ASSERT_TRUE(rynui::testing::HasDropTarget(mWindow.get()));
    // On "inner", which passes the drag to "left".
    EXPECT_EQ(rynui::testing::DeliverDrop(mWindow.get(), FloatPoint(37, 48), OS_ReceiveData(u"file.txt")), kCopy);
    EXPECT_EQ(mLog, (Log{"left enter 7,8 file.txt", "left drop 7,8 file.txt"}));
}

TEST_F(TopLevelWindowDrops, ADragThatMovesOnLeavesOneViewAndEntersTheNext)
{
    OS_ReceiveData data(u"x");
    EXPECT_EQ(rynui::testing::DeliverDragEnter(mWindow.get(), FloatPoint(35, 45), &data), kCopy);
    EXPECT_EQ(rynui::testing::DeliverDragOver(mWindow.get(), FloatPoint(36, 45)), kCopy);
    EXPECT_EQ(rynui::testing::DeliverDragOver(mWindow.get(), FloatPoint(125, 45)), kCopy);
    EXPECT_EQ(rynui::testing::DeliverDragOver(mWindow.get(), FloatPoint(225, 45)), 0);
    EXPECT_EQ(rynui::testing::DeliverDragOver(mWindow.get(), FloatPoint(126, 46)), kCopy);
    rynui::testing::DeliverDragLeave(mWindow.get());
    rynui::testing::DeliverDragLeave(mWindow.get());
    EXPECT_EQ(mLog, (Log{"left enter 5,5 x", "left over 6,5 x", "left leave", "right enter 5,5 x", "right leave",
                        "right enter 6,6 x", "right leave"}));
}

TEST_F(TopLevelWindowDrops, WhereNothingTakesTheDragTheEffectIsNone)
{
    mRight->mTakes = false;
    const struct
    {
        const char* where;
        FloatPoint point;
    } cases[] = {{"outside the content", FloatPoint(5, 5)}, {"on a view that wants no drags", FloatPoint(225, 45)},
        {"on a view that refuses it", FloatPoint(125, 45)}};
    for (const auto& place : cases)
        EXPECT_EQ(rynui::testing::DeliverDrop(mWindow.get(), place.point, OS_ReceiveData(u"x")), 0) << place.where;
    EXPECT_EQ(mLog, (Log{"right enter 5,5 x", "right drop 5,5 x"}));
}

TEST_F(TopLevelWindowDrops, AHiddenViewTakesNoDrags)
{
    mLeft->UI_Show(false);
    EXPECT_EQ(rynui::testing::DeliverDrop(mWindow.get(), FloatPoint(35, 45), OS_ReceiveData(u"x")), 0);
    EXPECT_TRUE(mLog.empty());
}

// The view the drag is over may be taken out of the window meanwhile: it still hears the
// drag leave, and goes only after that.
TEST_F(TopLevelWindowDrops, AViewRemovedDuringTheDragHearsItLeaveBeforeItGoes)
{
    OS_ReceiveData data(u"x");
    rynui::testing::DeliverDragEnter(mWindow.get(), FloatPoint(35, 45), &data);
    static_cast<rynui::ui::UI_Container*>(mLeft->UI_GetParentNode())->ChildRemove(mLeft);
    EXPECT_EQ(mLeftDestroyed, 0);

    EXPECT_EQ(rynui::testing::DeliverDragOver(mWindow.get(), FloatPoint(35, 45)), 0);
    EXPECT_EQ(mLeftDestroyed, 1);
    EXPECT_EQ(mLog, (Log{"left enter 5,5 x", "left leave"}));
}

TEST_F(TopLevelWindowDrops, AWindowThatGoesTakesItsDropTargetWithIt)
{
    const rynui::ui::UI_Node* window = mWindow.get();
    OS_ReceiveData data(u"x");
    rynui::testing::DeliverDragEnter(mWindow.get(), FloatPoint(35, 45), &data);
    mWorkspace->ChildRemove(mWindow.get());
    mWindow.reset();
    EXPECT_FALSE(rynui::testing::HasDropTarget(window));
    EXPECT_EQ(mLog, (Log{"left enter 5,5 x", "left leave"}));
}

TEST(TopLevelWindowDropTarget, TheMainWindowTakesDropsToo)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    rynui::ui::OS_Window::UI_Initialize(instance);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = reinterpret_cast<LPCWSTR>(u"DropTestMainWindow");
    ASSERT_NE(RegisterClassW(&windowClass), 0);
    const HWND mainWindow = CreateWindowExW(0, windowClass.lpszClassName, windowClass.lpszClassName,
        WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 600, 320, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(mainWindow, nullptr);
    {
        boost::intrusive_ptr<zyl::workspace::Workspace> workspace(new zyl::workspace::Workspace);
        workspace->AttachToClientApp(instance, instance, mainWindow, nullptr, false);
        ASSERT_NE(workspace->GetMainTopLevelWindow(), nullptr);
        EXPECT_TRUE(rynui::testing::HasDropTarget(workspace->GetMainTopLevelWindow()));
        workspace->ChildRemove(workspace->GetMainTopLevelWindow());
    }
    DestroyWindow(mainWindow);
}

#if defined(_WIN32)
// With OLE started the system's drag and drop knows the window, and forgets it with the
// window's node.
TEST(TopLevelWindowDropTarget, WindowsRegistersTheWindowForOleDragAndDrop)
{
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    rynui::ui::OS_Window::UI_Initialize(GetModuleHandleW(nullptr));
    boost::intrusive_ptr<zyl::workspace::Workspace> workspace(new zyl::workspace::Workspace);
    rynworkspace::workspace::Workspace& base = *workspace;
    boost::intrusive_ptr<rynworkspace::workspace::TopLevelWindow> window = base.CreateTopLevelWindow(false, nullptr);
    const HWND platformWindow = window->GetPlatformWindow(false);
    EXPECT_EQ(RevokeDragDrop(platformWindow), S_OK);
    EXPECT_EQ(RevokeDragDrop(platformWindow), DRAGDROP_E_NOTREGISTERED);
    window.reset();
    OleUninitialize();
}
#endif

} // namespace
