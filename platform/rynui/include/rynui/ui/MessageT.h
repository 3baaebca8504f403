#pragma once

namespace rynui::ui {

// The generic message a node sends to its callbacks; concrete messages derive from it.
template <class Sender>
class MessageT
{
public:
    explicit MessageT(Sender* inSender) : mSender(inSender) {}
    virtual ~MessageT() = default;

    Sender* GetSender() const { return mSender; }

private:
    Sender* mSender;
};

} // namespace rynui::ui
