// A host built together with the framework (add_subdirectory): it reads back the resource
// its build compiled in through the resource manager of its own module, as its
// application's resource manager would, and one of the framework's own resources beside it.

#include "zyl/config/VersionString.h"
#include "zyl/utility/ResourceAccess.h"

#include "ryncore/utility/UTFString.h"
#include "rynui/utility/ResourceManager.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>

int main()
{
    try
    {
        std::printf("subdirectory host: zyl %s\n",
            ryncore::utility::UTF16to8(zyl::config::GetVersionString()).c_str());
        const rynui::utility::OS_ResourceManager own(GetModuleHandleW(nullptr));
        std::string greeting = own.GetBinary(u"GREETING", "txt");
        while (!greeting.empty() && (greeting.back() == '\n' || greeting.back() == '\r'))
            greeting.pop_back();
        std::printf("subdirectory host: its GREETING resource says \"%s\"\n", greeting.c_str());
        const std::string layout = zyl::utility::GetResourceManager()->GetBinary(u"COMMONFILE", "xml");
        std::printf("subdirectory host: the framework's COMMONFILE layout has %zu bytes\n", layout.size());
    }
    catch (const std::exception& error)
    {
        std::printf("subdirectory host: %s\n", error.what());
        return 1;
    }
    return 0;
}
