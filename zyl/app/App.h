#pragma once

#include "zyl/app/OS_AppBase.h"
#include "zyl/uisupport/CommandHandler.h"

namespace zyl::app {

// The class a host derives its application from. It is the default command handler:
// commands that no current handler takes reach it. Only one can ever be constructed in
// a process.
class ZYL_API App : public OS_AppBase, public uisupport::CommandHandler
{
public:
    // Throws std::logic_error "App object already initialized" for a second object.
    App();
    ~App() override;

    // The application object; null before one was constructed and once it is destroyed.
    static App* GetApp();
};

} // namespace zyl::app
