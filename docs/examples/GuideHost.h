#pragma once

// The host application the guide's examples build on: the least a host answers.

#include "zyl/app/App.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/xml/XMLParser.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace guide {

// Reports what the event loop's protected call caught.
class HostErrorManager : public ryncore::config::ErrorManager
{
    void DoHandleError(const std::exception* inError) override
    {
        std::fprintf(stderr, "error: %s\n", inError != nullptr ? inError->what() : "unknown");
    }
};

// The application classes differ only in what they add (App, SingleDocApplication,
// MultiDocApplication), so the examples' host is one template over them.
template <class Application = zyl::app::App>
class HostApp : public Application
{
protected:
    // The services the framework installs for the whole process.
    ryncore::config::ErrorManager* InitErrorManager(const zyl::app::AppInitArgs&) override
    {
        return new HostErrorManager;
    }
    ryncore::config::Localizer* InitLocalizer(const zyl::app::AppInitArgs&) override
    {
        return new ryncore::config::Localizer; // the default text of every key
    }
    std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() override
    {
        return std::make_unique<ryncore::xml::DocParserFactory>();
    }

    // Who the host is: the preferences folder and window titles are named after it.
    ryncore::UTF16String GetClientName() const override { return u"Guide Host"; }
    ryncore::UTF16String GetClientVersion() const override { return u"1.0"; }
    ryncore::UTF16String GetClientInternalVersion() const override { return u"1.0.0"; }
    ryncore::UTF16String GetCompanyName() const override { return u"Guide Company"; }
    ryncore::UTF16String GetClientBuildNumber() const override { return u"1"; }

    void SetUpWorkspace(rynworkspace::workspace::Workspace*) override {}

    // The application object is the default command handler: the last link of every chain.
    bool DoHandleCommand(std::int32_t) override { return false; }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, ryncore::UTF16String&) override { return false; }
};

// Starts the host as a program's main would, with Win32's window-class arguments.
inline bool Start(zyl::app::App& ioApp)
{
    zyl::app::AppInitArgs args;
    args.mAppInstance = GetModuleHandleW(nullptr);
    args.mResourceInstance = args.mAppInstance;
    args.mWindowClassName = reinterpret_cast<LPCWSTR>(u"GuideHostWindow");
    args.mTitle = reinterpret_cast<LPCWSTR>(u"Guide Host");
    return ioApp.Initialize(args);
}

// Each example runs with preferences of its own in a fresh temporary folder, so that it
// never reads or writes a user's.
inline std::filesystem::path UseScratchPreferences()
{
    std::random_device random;
    for (;;)
    {
        const auto folder = std::filesystem::temp_directory_path() / ("zyl-guide-" + std::to_string(random()));
        if (!std::filesystem::create_directory(folder))
            continue;
#if defined(_WIN32)
        _putenv_s("ZYL_PREFS_DIR", folder.string().c_str());
#else
        ::setenv("ZYL_PREFS_DIR", folder.string().c_str(), 1);
#endif
        return folder;
    }
}

} // namespace guide
