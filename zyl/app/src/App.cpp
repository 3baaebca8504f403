#include "zyl/app/App.h"

#include <stdexcept>

namespace zyl::app {

namespace {

App* sApp = nullptr;

} // namespace

App::App() : uisupport::CommandHandler(nullptr)
{
    if (sApp != nullptr)
        throw std::logic_error("App object already initialized");
    sApp = this;
    SetDefaultCommandHandler(this);
}

App::~App() = default;

App* App::GetApp()
{
    return sApp;
}

} // namespace zyl::app
