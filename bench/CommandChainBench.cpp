// Cost per link of a menu command and of an enablement question through chains of 1, 8 and
// 64 handlers with 4 attachments each, where only the root's own handler answers; and proof
// that a walk allocates nothing: every allocation of the program is counted, and the counts
// made inside the walks are reported (and fail the run when they are not 0).

#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandHandler.h"
#include "zyl/uisupport/CommandHandlerBase.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

using ryncore::UTF16String;
using zyl::uisupport::CommandAttachment;
using zyl::uisupport::CommandHandler;
using zyl::uisupport::CommandHandlerBase;

constexpr std::int32_t kCommand = 42;
constexpr std::size_t kAttachmentsPerHandler = 4;
constexpr std::size_t kLinksPerHandler = kAttachmentsPerHandler + 1;

// A link that answers for no command; it counts the questions so that none is optimised away.
class Bystander : public CommandAttachment
{
private:
    bool DoHandleCommand(std::int32_t) override { return Count(); }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, UTF16String&) override { return Count(); }
    bool Count()
    {
        benchmark::DoNotOptimize(++mAsked);
        return false;
    }
    std::int64_t mAsked = 0;
};

// A handler that answers only when it is the root.
class Node : public CommandHandler
{
public:
    explicit Node(CommandHandler* inParent) : CommandHandler(inParent) {}

private:
    bool DoHandleCommand(std::int32_t) override { return GetParentHandler() == nullptr; }
    bool DoCommandEnabled(std::int32_t, bool& ioEnabled, bool&, UTF16String&) override
    {
        ioEnabled = true;
        return GetParentHandler() == nullptr;
    }
};

// A chain of inDepth handlers, the leaf current and the root default, each handler with its
// attachments.
class Chain
{
public:
    explicit Chain(std::size_t inDepth) : mAttachments(inDepth * kAttachmentsPerHandler)
    {
        CommandHandler* parent = nullptr;
        for (std::size_t level = 0; level < inDepth; ++level)
        {
            mHandlers.push_back(std::make_unique<Node>(parent));
            parent = mHandlers.back().get();
            for (std::size_t index = 0; index < kAttachmentsPerHandler; ++index)
                parent->AddAttachment(&mAttachments[level * kAttachmentsPerHandler + index]);
        }
        CommandHandlerBase::SetDefaultCommandHandler(mHandlers.front().get());
        mHandlers.back()->SetAsCurrentCommandHandler(true);
    }
    ~Chain()
    {
        // Attachments first, then handlers leaf to root: the reverse of the building.
        mAttachments.clear();
        while (!mHandlers.empty())
            mHandlers.pop_back();
    }

    std::size_t LinksAsked() const { return mHandlers.size() * kLinksPerHandler; }

private:
    std::vector<Bystander> mAttachments;
    std::vector<std::unique_ptr<Node>> mHandlers;
};

void SetPerLinkCounters(benchmark::State& ioState, std::size_t inLinksPerCall, std::size_t inAllocations)
{
    ioState.SetItemsProcessed(static_cast<std::int64_t>(ioState.iterations() * inLinksPerCall));
    ioState.counters["links"] = static_cast<double>(inLinksPerCall);
    ioState.counters["per_link"] = benchmark::Counter(static_cast<double>(inLinksPerCall),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ioState.counters["allocs_per_call"] =
        static_cast<double>(inAllocations) / static_cast<double>(ioState.iterations());
    if (inAllocations != 0)
        ioState.SkipWithError("a chain walk allocated memory");
}

void BM_MenuCommand(benchmark::State& ioState)
{
    const Chain chain(static_cast<std::size_t>(ioState.range(0)));
    bool handled = false;

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
    {
        handled = CommandHandlerBase::CallCommandChain(kCommand);
        benchmark::DoNotOptimize(handled);
    }
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    if (!handled)
        ioState.SkipWithError("the root did not take the command");
    SetPerLinkCounters(ioState, chain.LinksAsked(), allocations);
}
BENCHMARK(BM_MenuCommand)->Arg(1)->Arg(8)->Arg(64);

void BM_EnablementQuestion(benchmark::State& ioState)
{
    const Chain chain(static_cast<std::size_t>(ioState.range(0)));
    bool handled = false;
    bool enabled = false;
    bool checked = false;
    // Given room once, so that no walk would have to allocate for it.
    UTF16String text(64, u' ');

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
    {
        text.clear();
        handled = CommandHandlerBase::CallEnablementChain(kCommand, enabled, checked, text);
        benchmark::DoNotOptimize(handled);
        benchmark::DoNotOptimize(enabled);
    }
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    if (!handled || !enabled)
        ioState.SkipWithError("the root did not answer the question");
    SetPerLinkCounters(ioState, chain.LinksAsked(), allocations);
}
BENCHMARK(BM_EnablementQuestion)->Arg(1)->Arg(8)->Arg(64);

} // namespace
