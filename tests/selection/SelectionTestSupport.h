#pragma once

#include "zyl/messaging/Listener.h"
#include "zyl/selection/Junction.h"
#include "zyl/selection/Node.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace selectiontest {

using Log = std::vector<std::string>;

// A junction offering whatever list the test gives it, or failing on demand.
class TestJunction : public zyl::selection::Junction
{
public:
    zyl::selection::NodeList AllSelectables() const override
    {
        if (mFailing)
            throw std::runtime_error("junction failed");
        return mOffered;
    }

    zyl::selection::NodeList mOffered;
    bool mFailing = false;
};

// Logs each message as its tag and a description ("own:ab"), then runs its action, if any.
template <class Message>
class Recorder : public zyl::messaging::Listener<const Message&>
{
public:
    using Describe = std::function<std::string(const Message&)>;

    Recorder(std::string inTag, Describe inDescribe, Log& ioLog)
        : mTag(std::move(inTag)), mDescribe(std::move(inDescribe)), mLog(ioLog)
    {
    }

    void ListenToMessage(const Message& inMessage) override
    {
        mLog.push_back(mTag + ":" + mDescribe(inMessage));
        // A copy, because the action may destroy what holds this recorder's owner.
        auto action = mAction;
        if (action)
            action(inMessage);
    }

    std::function<void(const Message&)> mAction;

private:
    std::string mTag;
    Describe mDescribe;
    Log& mLog;
};

} // namespace selectiontest
