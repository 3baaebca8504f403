#pragma once

#include "zyl/selection/Restorer.h"
#include "zyl/undo/Deed.h"
#include "zyl/undo/NonCriticalDeedFailure.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace undotest {

using Log = std::vector<std::string>;

// How a deed's redo or undo ends.
enum class Outcome
{
    eSucceeds,
    eThrows,           // std::runtime_error naming the deed
    eThrowsNonCritical // zyl::undo::NonCriticalDeedFailure
};

// A deed that logs its steps ("redo:a", "undo:a") and its deletion ("~a"), and fails or
// stops being viable on demand.
class LogDeed : public zyl::undo::Deed
{
public:
    LogDeed(std::string inName, Log& ioLog, bool inUndoable = true, bool inDone = false)
        : Deed(inUndoable, inDone, ryncore::UTF16String(inName.begin(), inName.end())),
          mName(std::move(inName)), mLog(ioLog)
    {
    }
    ~LogDeed() override { mLog.push_back("~" + mName); }

    const std::string mName;
    bool mViable = true;
    Outcome mRedo = Outcome::eSucceeds;
    Outcome mUndo = Outcome::eSucceeds;
    // Runs inside RedoSelf, after the log line.
    std::function<void()> mOnRedo;

protected:
    bool DoStillViable() const override { return mViable; }

    void RedoSelf() override
    {
        mLog.push_back("redo:" + mName);
        if (mOnRedo)
            mOnRedo();
        End(mRedo);
    }

    void UndoSelf() override
    {
        mLog.push_back("undo:" + mName);
        End(mUndo);
    }

private:
    void End(Outcome inOutcome) const
    {
        if (inOutcome == Outcome::eThrows)
            throw std::runtime_error(mName);
        if (inOutcome == Outcome::eThrowsNonCritical)
            throw zyl::undo::NonCriticalDeedFailure();
    }

    Log& mLog;
};

// A restorer that logs its use ("restore:a>"), its merges ("merge:a>+b>") and its deletion
// ("~a>"); it absorbs what it is offered when told to.
class LogRestorer : public zyl::selection::Restorer
{
public:
    LogRestorer(std::string inName, Log& ioLog, bool inAbsorbs = false)
        : mName(std::move(inName)), mLog(ioLog), mAbsorbs(inAbsorbs)
    {
    }
    ~LogRestorer() override { mLog.push_back("~" + mName); }

    void Restore() override { mLog.push_back("restore:" + mName); }

    bool MergeIn(const Restorer* inOther) override
    {
        const auto* other = dynamic_cast<const LogRestorer*>(inOther);
        mLog.push_back("merge:" + mName + "+" + (other != nullptr ? other->mName : "null"));
        return mAbsorbs;
    }

    const std::string mName;

private:
    Log& mLog;
    bool mAbsorbs;
};

// The name of a LogDeed, "null" for none and "?" for any other deed.
inline std::string NameOf(const zyl::undo::Deed* inDeed)
{
    if (inDeed == nullptr)
        return "null";
    const auto* logged = dynamic_cast<const LogDeed*>(inDeed);
    return logged != nullptr ? logged->mName : "?";
}

} // namespace undotest
