#pragma once

// A started application whose event loop a test runs through a script.

#include "TestApp.h"

#include "rynworkspace/workspace/TopLevelWindow.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

namespace apptest {

class EventLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apptest::MakePrefsDir();
        mApp.makeManager = true;
        ASSERT_TRUE(mApp.Initialize(mArgs));
        mWindow = mApp.GetWorkspace()->GetMainTopLevelWindow()->GetPlatformWindow(false);
        mApp.log.entries.clear();
    }

    void TearDown() override { mApp.Terminate(); }

    // Runs the loop: each idle turn runs the next step of the script, as a user's actions
    // would arrive; the idle turn after the last step posts the quit message.
    void Run(std::vector<std::function<void()>> inScript)
    {
        std::size_t next = 0;
        mApp.onIdle = [&] {
            if (next == inScript.size())
                PostQuitMessage(0);
            else
                inScript[next++]();
        };
        mApp.RunEventLoop();
        mApp.onIdle = nullptr;
    }

    std::u16string WindowText(int (WINAPI* inGetter)(HWND, LPWSTR, int))
    {
        WCHAR text[256] = {};
        inGetter(mWindow, text, 256);
        return reinterpret_cast<const char16_t*>(text);
    }

    LRESULT Send(UINT inMessage, WPARAM inWParam = 0, LPARAM inLParam = 0)
    {
        return SendMessageW(mWindow, inMessage, inWParam, inLParam);
    }

    TestApp mApp;
    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
    HWND mWindow = nullptr;
};

} // namespace apptest
