#pragma once

#include "zyl/Export.h"

#include <cstdint>

namespace zyl::uisupport {

// The process-wide source of command ids made at run time (menu items per window, per
// workspace, per recent file). The host initialises it once with a base id; ids are then
// handed out upwards from the base and never given back. A menu item's id must stay at or
// below 0xFFFF, since the window procedure passes only the low 16 bits on: hosts that use
// these ids in menus pick a base with room below that. User-interface thread only.
class ZYL_API SyntheticCmdMgr
{
public:
    virtual ~SyntheticCmdMgr();

    SyntheticCmdMgr(const SyntheticCmdMgr&) = delete;
    SyntheticCmdMgr& operator=(const SyntheticCmdMgr&) = delete;

    // Creates the manager with its block starting at inBaseID. A second call throws
    // std::logic_error "SyntheticCmdMgr already initialized" and changes nothing.
    static void InitSyntheticCmdMgr(std::int32_t inBaseID);
    // The manager; before InitSyntheticCmdMgr it throws std::logic_error
    // "SyntheticCmdMgr not initialized".
    static SyntheticCmdMgr& Get();

    // Hands out the next free id.
    std::int32_t ReserveCmd();
    // Hands out inCount consecutive ids and returns the first; a count of 0 returns the
    // next free id and reserves nothing. A negative count throws std::logic_error
    // "SyntheticCmdMgr count is negative", a block that would pass the largest 32-bit id
    // (which is never handed out) "SyntheticCmdMgr ids exhausted"; neither changes
    // anything.
    std::int32_t ReserveCmdRange(std::int32_t inCount);

    // True when the id has been handed out by this manager.
    bool IsSyntheticCmdID(std::int32_t inCommandID) const;

private:
    SyntheticCmdMgr() = default;
};

} // namespace zyl::uisupport
