#include "zyl/uisupport/ErrorAlert.h"

#include "zyl/app/App.h"
#include "zyl/uisupport/Alert.h"
#include "zyl/utility/ScopedValueSave.h"

#include "ryncore/config/Localizer.h"
#include "rynworkspace/workspace/Workspace.h"

#include <set>

namespace zyl::uisupport::erroralert {

namespace {

constexpr const char* kTitleKey = "$$$/zyl/reporterror/DlogTitle=Error";

// The open error box's text; null while none is open. User-interface thread only.
const ryncore::UTF16String* sShownText = nullptr;

// Never destroyed: reports still queued are deleted at process end, after the statics
// of this file may be gone.
std::multiset<ryncore::UTF16String>& WaitingTexts()
{
    static auto* sTexts = new std::multiset<ryncore::UTF16String>;
    return *sTexts;
}

[[maybe_unused]] const std::multiset<ryncore::UTF16String>& sMadeAtLoad = WaitingTexts();

rynui::ui::UI_Node* MainWindow()
{
    const app::App* app = app::App::GetApp();
    if (app == nullptr || app->GetWorkspace() == nullptr)
        return nullptr;
    return app->GetWorkspace()->GetMainTopLevelWindow();
}

} // namespace

void ShowNow(const ryncore::UTF16String& inText)
{
    // Marks inText as on screen until the box closes, by return or by exception.
    const utility::ScopedValueSave<const ryncore::UTF16String*> showing(sShownText, &inText);
    Alert::ShowCaution(ryncore::config::LocalizeString(kTitleKey), inText, MainWindow());
}

bool IsShowing()
{
    return sShownText != nullptr;
}

bool IsShownOrWaiting(const ryncore::UTF16String& inText)
{
    return (sShownText != nullptr && *sShownText == inText) || WaitingTexts().count(inText) != 0;
}

void AddWaiting(const ryncore::UTF16String& inText)
{
    WaitingTexts().insert(inText);
}

void RemoveWaiting(const ryncore::UTF16String& inText)
{
    auto& texts = WaitingTexts();
    const auto found = texts.find(inText);
    if (found != texts.end())
        texts.erase(found);
}

} // namespace zyl::uisupport::erroralert
