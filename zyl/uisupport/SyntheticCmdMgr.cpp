#include "zyl/uisupport/SyntheticCmdMgr.h"

#include <limits>
#include <memory>
#include <stdexcept>

namespace zyl::uisupport {

namespace {

std::unique_ptr<SyntheticCmdMgr> sManager;
// The ids from sFirstID up to, not including, sNextID have been handed out.
std::int32_t sFirstID = 0;
std::int32_t sNextID = 0;

} // namespace

SyntheticCmdMgr::~SyntheticCmdMgr() = default;

void SyntheticCmdMgr::InitSyntheticCmdMgr(std::int32_t inBaseID)
{
    if (sManager)
        throw std::logic_error("SyntheticCmdMgr already initialized");
    sManager.reset(new SyntheticCmdMgr());
    sFirstID = inBaseID;
    sNextID = inBaseID;
}

SyntheticCmdMgr& SyntheticCmdMgr::Get()
{
    if (!sManager)
        throw std::logic_error("SyntheticCmdMgr not initialized");
    return *sManager;
}

std::int32_t SyntheticCmdMgr::ReserveCmd()
{
    return ReserveCmdRange(1);
}

// A negative count would hand the same ids out twice, and a block past the largest id
// would overflow: both are refused before anything changes.
std::int32_t SyntheticCmdMgr::ReserveCmdRange(std::int32_t inCount)
{
    if (inCount < 0)
        throw std::logic_error("SyntheticCmdMgr count is negative");
    if (std::int64_t{sNextID} + inCount > std::numeric_limits<std::int32_t>::max())
        throw std::logic_error("SyntheticCmdMgr ids exhausted");
    const std::int32_t first = sNextID;
    sNextID += inCount;
    return first;
}

bool SyntheticCmdMgr::IsSyntheticCmdID(std::int32_t inCommandID) const
{
    return sFirstID <= inCommandID && inCommandID < sNextID;
}

} // namespace zyl::uisupport
