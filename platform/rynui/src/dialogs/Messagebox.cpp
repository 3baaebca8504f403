/*
 * Answers message boxes from a queue instead of showing them and records what was asked; the
 * testing calls fill the queue and read the records through the same state.
 */
#include "rynui/dialogs/Messagebox.h"

#include "rynui/testing/MessageboxTesting.h"

#include <deque>

namespace rynui::dialogs::messagebox {

namespace {

// Never destroyed.
struct MessageboxState
{
    std::deque<std::int32_t> mAnswers;
    std::vector<testing::MessageboxRequest> mRequests;
};

MessageboxState& State()
{
    static auto* state = new MessageboxState;
    return *state;
}

} // namespace

std::int32_t Messagebox(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
    const ryncore::UTF16String& inText, std::int32_t inButtonSet, std::int32_t inDefaultButton, std::int32_t inIcon,
    ui::UI_Node* inParent)
{
    MessageboxState& state = State();
    // Recorded before the queue is checked, so unanswered boxes are listed too.
    state.mRequests.push_back({inSupplier, inTitle, inText, inButtonSet, inDefaultButton, inIcon, inParent});
    if (state.mAnswers.empty())
        return kNoAnswer;
    // Answers go out in the order queued: after 1 and 2, a third box gets kNoAnswer.
    const std::int32_t answer = state.mAnswers.front();
    state.mAnswers.pop_front();
    return answer;
}

} // namespace rynui::dialogs::messagebox

namespace rynui::testing {

void QueueMessageboxAnswer(std::int32_t inButton)
{
    dialogs::messagebox::State().mAnswers.push_back(inButton);
}

std::vector<MessageboxRequest> MessageboxRequests()
{
    // Returns a copy; the records stay and keep growing.
    return dialogs::messagebox::State().mRequests;
}

} // namespace rynui::testing
