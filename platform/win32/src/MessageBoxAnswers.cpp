#include "MessageBoxAnswers.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

using win32testing::MessageBoxAnswerer;
using win32testing::MessageBoxCall;

namespace {

// Never held while an answerer runs, so that an answerer may queue and read freely.
struct Answers
{
    std::mutex mutex;
    std::deque<MessageBoxAnswerer> queue;
    std::vector<MessageBoxCall> calls;
};

Answers& GetAnswers()
{
    static Answers answers;
    return answers;
}

std::optional<MessageBoxAnswerer> TakeQueuedAnswerer()
{
    Answers& answers = GetAnswers();
    std::lock_guard<std::mutex> lock(answers.mutex);
    if (answers.queue.empty())
        return std::nullopt;
    MessageBoxAnswerer answerer = std::move(answers.queue.front());
    answers.queue.pop_front();
    return answerer;
}

bool HasButton(const std::vector<int>& inButtons, int inButton)
{
    return std::find(inButtons.begin(), inButtons.end(), inButton) != inButtons.end();
}

// The oldest queued answer; 0 (no button) when none is queued or its answerer throws,
// since an exception cannot cross a real box's own frames.
int WantedAnswer(const MessageBoxCall& inCall)
{
    const std::optional<MessageBoxAnswerer> answerer = TakeQueuedAnswerer();
    if (!answerer || !*answerer)
        return 0;
    try
    {
        return (*answerer)(inCall);
    }
    catch (...)
    {
        return 0;
    }
}

// As Escape would dismiss the box, else as Enter would.
int DismissingAnswer(const std::vector<int>& inButtons, int inDefaultButton)
{
    if (HasButton(inButtons, IDCANCEL))
        return IDCANCEL;
    if (inButtons == std::vector<int>{IDOK})
        return IDOK;
    return inDefaultButton;
}

} // namespace

namespace win32standin {

int AnswerMessageBox(MessageBoxCall inCall, int inDefaultButton)
{
    const int wanted = WantedAnswer(inCall);
    inCall.answer = HasButton(inCall.buttons, wanted) ? wanted
                                                      : DismissingAnswer(inCall.buttons, inDefaultButton);
    Answers& answers = GetAnswers();
    std::lock_guard<std::mutex> lock(answers.mutex);
    answers.calls.push_back(inCall);
    return inCall.answer;
}

} // namespace win32standin

namespace win32testing {

void QueueMessageBoxAnswer(int inAnswer)
{
    QueueMessageBoxAnswer([inAnswer](const MessageBoxCall&) { return inAnswer; });
}

void QueueMessageBoxAnswer(MessageBoxAnswerer inAnswerer)
{
    Answers& answers = GetAnswers();
    std::lock_guard<std::mutex> lock(answers.mutex);
    answers.queue.push_back(std::move(inAnswerer));
}

std::vector<MessageBoxCall> MessageBoxCalls()
{
    Answers& answers = GetAnswers();
    std::lock_guard<std::mutex> lock(answers.mutex);
    return answers.calls;
}

} // namespace win32testing
