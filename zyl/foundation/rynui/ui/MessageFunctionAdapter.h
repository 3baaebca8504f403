#pragma once

#include "ryncore/utility/DynamicCastOrThrow.h"

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace rynui::ui {

class UI_Node;
template <class Sender> class MessageT;

// The callback a control calls with each of its change messages.
using MessageFunction = boost::function<void(MessageT<UI_Node>*)>;
using MessageFunctionP = boost::shared_ptr<MessageFunction>;

// Turns a function of one concrete message type into a callback of the generic message:
// a message of another type throws the invalid-type-conversion error before the function
// runs.
template <class GenericMsg, class Msg, class Function = void(Msg*)>
class MessageFunctionAdapter
{
public:
    explicit MessageFunctionAdapter(boost::function<Function> inFunction)
        : mFunction(std::move(inFunction))
    {
    }

    void operator()(GenericMsg* inMessage) const
    {
        mFunction(ryncore::utility::DynamicCastOrThrow<Msg>(inMessage));
    }

private:
    boost::function<Function> mFunction;
};

// Binds a member function taking a concrete message to its object, as the callback that
// controls take (UI_ControlView::NotifyWhenChanged and the like). The object must outlive
// the control that keeps the callback.
template <class Class, class Msg>
MessageFunctionP MakeMessageFunction(void (Class::*inMember)(Msg*), Class* inObject)
{
    boost::function<void(Msg*)> bound = boost::bind(inMember, inObject, boost::placeholders::_1);
    return MessageFunctionP(new MessageFunction(
        MessageFunctionAdapter<MessageT<UI_Node>, Msg>(std::move(bound))));
}

} // namespace rynui::ui
