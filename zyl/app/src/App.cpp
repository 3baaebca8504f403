#include "zyl/app/App.h"

#include <stdexcept>

namespace zyl::app {

namespace {

App* sApp = nullptr;
// Stays set once the application is gone: other process-wide state (the command registry,
// the key-command manager) was set up for it alone.
bool sMade = false;

} // namespace

App::App() : uisupport::CommandHandler(nullptr)
{
    if (sMade)
        throw std::logic_error("App object already initialized");
    sApp = this;
    sMade = true;
    SetDefaultCommandHandler(this);
}

// Framework code that runs later (a document's Save As, panels, error boxes, the shortcut
// dialog) then finds no application rather than a dead one.
App::~App()
{
    sApp = nullptr;
}

App* App::GetApp()
{
    return sApp;
}

} // namespace zyl::app
