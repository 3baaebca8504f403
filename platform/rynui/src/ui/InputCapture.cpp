#include "rynui/ui/InputCapture.h"
#include "rynui/utility/ResourceManager.h"

#include <utility>

namespace rynui::ui {

InputCapture::InputCapture(const UI_NodeP& inNode, const MouseEvent& inEvent)
    : mNode(inNode), mPress(inEvent)
{
}

InputCapture::~InputCapture() = default;

void InputCapture::End() {}

bool InputCapture::DoMouseEvent(const MouseEvent&)
{
    return false;
}

bool InputCapture::CapturesPoint(const ryncore::geom::FloatPoint&, ryncore::utility::ModifierFlags)
{
    return true;
}

UI_NodeManager* UI_NodeManager::Get()
{
    static UI_NodeManager* sManager = new UI_NodeManager;
    return sManager;
}

void UI_NodeManager::BeginInputCapture(const InputCaptureP& inCapture)
{
    if (mCapture != nullptr)
        EndInputCapture(true);
    mCapture = inCapture;
}

// The capture is released before End runs, so that End may start a new one, and kept alive
// until End returns.
void UI_NodeManager::EndInputCapture(bool)
{
    const InputCaptureP ended = std::move(mCapture);
    mCapture.reset();
    if (ended != nullptr)
        ended->End();
}

const utility::ResourceManager* UI_NodeManager::GetResourceManager() const
{
    static const utility::OS_ResourceManager* sManager = new utility::OS_ResourceManager(nullptr);
    return sManager;
}

} // namespace rynui::ui
