/*
 * Checks how a key press aimed at a node under a top-level window ends: used by the node, turned
 * into a command, or left unhandled. The fixture builds the node tree afresh for each test, binds
 * Home to command 1 and installs a logging handler as the default one. The tests deliver keys to
 * chosen nodes, then compare the delivery's result with the shared log. The log is what tells two
 * true results apart: a key used by a node leaves it empty, while a key turned into a command adds
 * an enablement query and a run.
 */
#include "zyl/workspace/TopLevelWindow.h"
#include "zyl/workspace/Workspace.h"

#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/OS_Window.h"

#include "uisupport/KeyTestSupport.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace {

using namespace keytest;
using rynui::ui::UI_Node;
using rynui::ui::UI_NodeP;
using zyl::uisupport::CommandHandlerBase;
using zyl::uisupport::KeyCommandManager;

// A node that uses every key aimed at it.
class KeyTakingNode : public rynui::ui::UI_Container
{
private:
    bool UI_DoKeyboardEvent(UI_Node*, const KeyboardEvent&) override { return true; }
};

template <class Node>
Node* AddChild(rynui::ui::UI_Container& ioParent)
{
    // The local reference is dropped on return, so the raw pointer handed back relies on the
    // parent keeping the child alive.
    boost::intrusive_ptr<Node> child(new Node);
    ioParent.ChildPushBack(child);
    return child.get();
}

// A further top-level window of the framework's workspace, holding a panel with a plain
// node, a key-taking node and a text edit with a node inside it; Home runs command 1.
class TopLevelWindowKeys : public ::testing::Test
{
protected:
    TopLevelWindowKeys()
    {
        rynui::ui::OS_Window::UI_Initialize(GetModuleHandleW(nullptr));
        rynworkspace::workspace::Workspace& workspace = *mWorkspace;
        mWindow = workspace.CreateTopLevelWindow(false, nullptr);
        mWorkspace->ChildPushBack(mWindow);
        mPanel = AddChild<rynui::ui::UI_Container>(*mWindow);
        mPlain = AddChild<rynui::ui::UI_Container>(*mPanel);
        mTaker = AddChild<KeyTakingNode>(*mPanel);
        mTextEdit = AddChild<rynui::controls::UI_TextEdit>(*mPanel);
        mInField = AddChild<rynui::ui::UI_Container>(*mTextEdit);
        mDeepInField = AddChild<rynui::ui::UI_Container>(*mInField);

        KeyCommandManager::Init();
        CommandHandlerBase::SetDefaultCommandHandler(&mApp);
        mApp.Answer(1, true);
        Bind(1, kHome);
    }

    bool Press(UI_Node* inTarget) { return rynui::testing::DeliverKeyboardEvent(inTarget, KeyDown(kHome)); }

    // Declared ahead of mApp, which is constructed with it and writes to it; members are destroyed
    // in reverse, so the log outlives the handler.
    Log mLog;
    KeyHandler mApp{"app", mLog};
    boost::intrusive_ptr<zyl::workspace::Workspace> mWorkspace{new zyl::workspace::Workspace};
    boost::intrusive_ptr<rynworkspace::workspace::TopLevelWindow> mWindow;
    // These raw pointers own nothing and are good only while the tree under mWindow exists.
    rynui::ui::UI_Container* mPanel = nullptr;
    UI_Node* mPlain = nullptr;
    UI_Node* mTaker = nullptr;
    rynui::controls::UI_TextEdit* mTextEdit = nullptr;
    rynui::ui::UI_Container* mInField = nullptr;
    UI_Node* mDeepInField = nullptr;
};

TEST_F(TopLevelWindowKeys, AKeyOutsideAnyTextFieldBecomesACommand)
{
    EXPECT_TRUE(Press(mPlain));
    EXPECT_TRUE(Press(mWindow.get()));
    EXPECT_EQ(mLog, (Log{"app enabled? 1", "app run 1", "app enabled? 1", "app run 1"}));
}

TEST_F(TopLevelWindowKeys, AKeyAimedInsideATextFieldStaysUnhandled)
{
    // One node is a direct child of the text edit and the other a grandchild, so looking at the
    // immediate parent alone would not pass.
    EXPECT_FALSE(Press(mInField));
    EXPECT_FALSE(Press(mDeepInField));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(TopLevelWindowKeys, TheTextEditItselfIsNotInsideATextField)
{
    EXPECT_TRUE(Press(mTextEdit));
    EXPECT_EQ(mLog.back(), "app run 1");
}

TEST_F(TopLevelWindowKeys, AKeyTheBaseHandlesNeverReachesTheKeyCommands)
{
    EXPECT_TRUE(Press(mTaker));
    EXPECT_TRUE(mLog.empty());
}

TEST_F(TopLevelWindowKeys, AnUnboundKeyGoesBackUnhandled)
{
    EXPECT_FALSE(rynui::testing::DeliverKeyboardEvent(mPlain, KeyDown(kF5)));
}

TEST_F(TopLevelWindowKeys, ACommandThatClosesTheWindowEndsTheKeyCleanly)
{
    mApp.mOnRun = [this](std::int32_t) {
        // mWindow holds a reference of its own, so removing the child is not enough to let the
        // window go; the reset drops that reference while the key is still being delivered.
        mWorkspace->ChildRemove(mWindow.get());
        mWindow.reset();
    };
    EXPECT_TRUE(Press(mPlain));
    EXPECT_EQ(mWorkspace->ChildSize(), 0u);
}

} // namespace
