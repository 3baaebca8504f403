#include "zyl/workspace/TopLevelWindow.h"
#include "zyl/workspace/Workspace.h"

#include "rynui/testing/Testing.h"
#include "rynui/ui/OS_ReceiveData.h"
#include "rynui/ui/UI_SubView.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <cmath>
#include <cstring>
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
// Windows only: the system's OLE drag and drop has no headless counterpart.

// A drag's data offering one block of UTF-16 text, taken as it is (no null is added).
class TextData final : public IDataObject
{
public:
    explicit TextData(const std::u16string& inText) : mText(inText) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID inID, void** outObject) override
    {
        *outObject = IsEqualIID(inID, IID_IUnknown) || IsEqualIID(inID, IID_IDataObject) ? this : nullptr;
        return *outObject != nullptr ? S_OK : E_NOINTERFACE;
    }
    // Lives on the test's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* inFormat, STGMEDIUM* outMedium) override
    {
        if (inFormat->cfFormat != CF_UNICODETEXT || (inFormat->tymed & TYMED_HGLOBAL) == 0)
            return DV_E_FORMATETC;
        const SIZE_T bytes = mText.size() * sizeof(char16_t);
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(block), mText.data(), bytes);
        GlobalUnlock(block);
        outMedium->tymed = TYMED_HGLOBAL;
        outMedium->hGlobal = block;
        outMedium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::u16string mText;
};

// With OLE started, the system's drags reach the views through the window's OLE drop
// target: screen points become window points, the text is read, and the effect stays
// within what the source allows.
class OleDrops : public TopLevelWindowDrops
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    static void TearDownTestSuite() { OleUninitialize(); }

    OleDrops()
    {
        mOle = rynui::testing::OleDropTarget(mWindow.get());
        rynworkspace::workspace::Workspace& base = *mWorkspace;
        mOtherWindow = base.CreateTopLevelWindow(false, nullptr);
    }

    POINTL OnScreen(LONG inX, LONG inY) const
    {
        POINT point{inX, inY};
        ClientToScreen(mWindow->GetPlatformWindow(false), &point);
        return POINTL{point.x, point.y};
    }

    IDropTarget* mOle = nullptr;
    boost::intrusive_ptr<rynworkspace::workspace::TopLevelWindow> mOtherWindow;
};

TEST_F(OleDrops, ADropArrivesThroughOleWithItsText)
{
    ASSERT_NE(mOle, nullptr);
    TextData data(u"a.txt");
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(mOle->DragEnter(&data, 0, OnScreen(35, 45), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    effect = DROPEFFECT_MOVE;
    EXPECT_EQ(mOle->DragOver(0, OnScreen(36, 45), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(mOle->Drop(&data, 0, OnScreen(37, 45), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(mLog, (Log{"left enter 5,5 a.txt", "left over 6,5 a.txt", "left drop 7,5 a.txt"}));
}

TEST_F(OleDrops, TheSystemKnowsEveryTopLevelWindow)
{
    ASSERT_NE(mOle, nullptr);
    EXPECT_EQ(RegisterDragDrop(mOtherWindow->GetPlatformWindow(false), mOle), DRAGDROP_E_ALREADYREGISTERED);
}
#endif

} // namespace
