#pragma once

#include "zyl/Export.h"

namespace zyl::selection {

class Manager;

// The process-wide active manager: the one whose selection the user works on now. The host
// sets it; the framework only clears it when that manager is destroyed. Each change is
// announced on GetManagerChangeNotifier, at once or, while notices are held back, once at
// the end. User-interface thread only.

// The active manager, or null. Not owned.
ZYL_API Manager* GetActiveManager();

// Makes inManager (or nobody) the active manager. Setting the manager already active does
// nothing; otherwise one message (previous, inManager) is sent now, or, while notices are
// held back, one at the end of the hold-back.
ZYL_API void SetActiveManager(Manager* inManager);

// Starts (or nests) holding back the notices of changes of the active manager. The outermost
// call remembers the manager active now, to be named as the previous one at the end.
ZYL_API void InhibitManagerChangeNotification();

// Ends one InhibitManagerChangeNotification. The outermost end sends one message (manager
// active when the hold-back began, manager active now) if the active manager was set
// meanwhile, even when it ended where it began. An end without a start leaves the count
// below zero; changes are then announced at once.
ZYL_API void EnableManagerChangeNotification();

// Holds back the notices of changes of the active manager for its scope, also when the
// scope is left by an exception.
class ZYL_API StManagerChangeMsgInhibitor
{
public:
    StManagerChangeMsgInhibitor();
    StManagerChangeMsgInhibitor(const StManagerChangeMsgInhibitor&) = delete;
    StManagerChangeMsgInhibitor& operator=(const StManagerChangeMsgInhibitor&) = delete;
    // Ends the hold-back; the outermost one sends the pending message.
    virtual ~StManagerChangeMsgInhibitor();
};

} // namespace zyl::selection
