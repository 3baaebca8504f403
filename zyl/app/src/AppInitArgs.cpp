#include "zyl/app/AppInitArgs.h"

namespace zyl::app {

// All six start null: a field the host leaves unset must not be read as garbage.
AppInitArgs::AppInitArgs()
    : mAppInstance(nullptr), mResourceInstance(nullptr), mWindowClassName(nullptr), mMenuName(nullptr),
      mIconName(nullptr), mTitle(nullptr)
{
}

} // namespace zyl::app
