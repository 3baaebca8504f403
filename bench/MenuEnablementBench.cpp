// Cost of opening a menu of 100 items whose commands all answer and all have a shortcut:
// one UpdateMenuRefEnablement reads each item, asks the command chains, looks up its
// shortcut text among 100 global key commands and writes the item back.

#include "zyl/app/App.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/config/ErrorManager.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using ryncore::UTF16String;
using zyl::uisupport::KeyCommandManager;

constexpr std::int32_t kFirstCommand = 1000;
constexpr std::size_t kItemCount = 100;

// An application that is never started: it answers every command as enabled, checking
// every other one, and keeps the menu texts its items have.
class BenchApp : public zyl::app::App
{
public:
    std::int64_t mAsked = 0;

protected:
    ryncore::config::ErrorManager* InitErrorManager(const zyl::app::AppInitArgs&) override { return nullptr; }
    ryncore::config::Localizer* InitLocalizer(const zyl::app::AppInitArgs&) override { return nullptr; }
    std::unique_ptr<ryncore::xml::DocParserFactory> InitParserFactory() override { return nullptr; }
    UTF16String GetClientName() const override { return u"MenuBench"; }
    UTF16String GetClientVersion() const override { return u"1"; }
    UTF16String GetClientInternalVersion() const override { return u"1"; }
    UTF16String GetCompanyName() const override { return u"Bench"; }
    UTF16String GetClientBuildNumber() const override { return u"1"; }
    void SetUpWorkspace(rynworkspace::workspace::Workspace*) override {}

private:
    bool DoHandleCommand(std::int32_t) override { return true; }
    bool DoCommandEnabled(std::int32_t inCommand, bool& ioEnabled, bool& ioChecked, UTF16String&) override
    {
        benchmark::DoNotOptimize(++mAsked);
        ioEnabled = true;
        ioChecked = inCommand % 2 == 0;
        return true;
    }
};

BenchApp& TheApp()
{
    static BenchApp app;
    return app;
}

// A key of its own for each index: Ctrl, Ctrl+Shift or Ctrl+Alt with a letter or a digit.
void BindShortcut(std::size_t inIndex)
{
    namespace modifiers = ryncore::utility::modifiers;
    static const char16_t kKeys[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]) - 1;
    static const unsigned char kModifiers[] = {modifiers::kCommand,
        modifiers::kCommand | modifiers::kShift, modifiers::kCommand | modifiers::kAlt};
    KeyCommandManager::Get().AddKeyMapping(kFirstCommand + static_cast<std::int32_t>(inIndex),
        rynui::ui::KeyboardCode::CreateFromKeyboardChar(kKeys[inIndex % kKeyCount], false),
        ryncore::utility::ModifierFlags(kModifiers[inIndex / kKeyCount]), rynui::ui::KeyboardEvent::kKeyDown,
        nullptr, false);
}

HMENU MakeMenu()
{
    HMENU menu = CreatePopupMenu();
    for (std::size_t index = 0; index < kItemCount; ++index)
    {
        const UTF16String text = u"Command " + ryncore::utility::UTF8to16(std::to_string(index));
        AppendMenuW(menu, MF_STRING, static_cast<UINT>(kFirstCommand + static_cast<std::int32_t>(index)),
            reinterpret_cast<LPCWSTR>(text.c_str()));
    }
    return menu;
}

bool ShowsShortcut(HMENU inMenu, std::size_t inPosition)
{
    WCHAR text[64] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 64;
    GetMenuItemInfoW(inMenu, static_cast<UINT>(inPosition), TRUE, &info);
    return UTF16String(reinterpret_cast<const char16_t*>(text)).find(u'\t') != UTF16String::npos;
}

void BM_OpenMenuWithShortcuts(benchmark::State& ioState)
{
    BenchApp& app = TheApp();
    for (std::size_t index = 0; index < kItemCount; ++index)
        BindShortcut(index);
    const HMENU menu = MakeMenu();
    app.mAsked = 0;

    for (auto _ : ioState)
        benchmark::DoNotOptimize(app.UpdateMenuRefEnablement(menu, false, 0));

    if (app.mAsked != static_cast<std::int64_t>(ioState.iterations() * kItemCount))
        ioState.SkipWithError("not every item was asked about");
    else if (!ShowsShortcut(menu, kItemCount - 1))
        ioState.SkipWithError("the items show no shortcut");
    ioState.SetItemsProcessed(static_cast<std::int64_t>(ioState.iterations() * kItemCount));
    DestroyMenu(menu);
}
BENCHMARK(BM_OpenMenuWithShortcuts);

} // namespace
