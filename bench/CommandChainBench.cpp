// Cost per link of a menu command and of an enablement question through chains of 1, 8 and
// 64 handlers with 4 attachments each, where only the root's own handler answers; and proof
// that a walk allocates nothing: every allocation of the program is counted, and the counts
// made inside the walks are reported (and fail the run when they are not 0). The baseline,
// BM_BareChain, is the least such a chain can cost: the same objects linked the same way
// (a handler, its parent, a vector of its attachments), one virtual call per link and no
// rules for changes during the walk; compare BM_MenuCommand/64 with BM_BareChain/64.

#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/uisupport/CommandHandler.h"
#include "zyl/uisupport/CommandHandlerBase.h"

#include "AllocationCounter.h"
#include "KeepVirtualCalls.h"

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

// Makes inDepth handlers, each the child of the one before, and hands each its attachments.
template <class Handler, class Attachment, class Attach>
void BuildChain(std::size_t inDepth, std::vector<std::unique_ptr<Handler>>& ioHandlers,
    std::vector<Attachment>& ioAttachments, Attach inAttach)
{
    Handler* parent = nullptr;
    for (std::size_t level = 0; level < inDepth; ++level)
    {
        ioHandlers.push_back(std::make_unique<Handler>(parent));
        parent = ioHandlers.back().get();
        for (std::size_t index = 0; index < kAttachmentsPerHandler; ++index)
            inAttach(*parent, ioAttachments[level * kAttachmentsPerHandler + index]);
    }
}

// A chain of inDepth handlers, the leaf current and the root default, each handler with its
// attachments.
class Chain
{
public:
    explicit Chain(std::size_t inDepth) : mAttachments(inDepth * kAttachmentsPerHandler)
    {
        BuildChain(inDepth, mHandlers, mAttachments,
            [](Node& ioNode, Bystander& ioAttachment) { ioNode.AddAttachment(&ioAttachment); });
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

// The baseline: one virtual call per link, the handler's attachments in a vector ordered by
// address, then the handler, then up to the parent.
class BareLink
{
public:
    virtual ~BareLink() = default;
    virtual bool Ask(std::int32_t inCommand) = 0;
};

class BareBystander : public BareLink
{
public:
    bool Ask(std::int32_t) override
    {
        benchmark::DoNotOptimize(++mAsked);
        return false;
    }

private:
    std::int64_t mAsked = 0;
};

class BareNode : public BareLink
{
public:
    explicit BareNode(BareNode* inParent) : mParent(inParent) {}
    bool Ask(std::int32_t) override { return mParent == nullptr; }

    BareNode* mParent;
    std::vector<BareLink*> mAttachments;
};

// Out of line, as the framework's walk is, and with every link a real virtual call.
[[gnu::noinline]] BENCH_KEEP_VIRTUAL_CALLS bool CallBareChain(BareNode* inFirst, std::int32_t inCommand)
{
    for (BareNode* node = inFirst; node != nullptr; node = node->mParent)
    {
        for (BareLink* attachment : node->mAttachments)
        {
            if (attachment->Ask(inCommand))
                return true;
        }
        if (node->Ask(inCommand))
            return true;
    }
    return false;
}

class BareChain
{
public:
    explicit BareChain(std::size_t inDepth) : mAttachments(inDepth * kAttachmentsPerHandler)
    {
        BuildChain(inDepth, mNodes, mAttachments,
            [](BareNode& ioNode, BareBystander& ioAttachment) { ioNode.mAttachments.push_back(&ioAttachment); });
    }

    BareNode* Leaf() const { return mNodes.back().get(); }
    std::size_t LinksAsked() const { return mNodes.size() * kLinksPerHandler; }

private:
    std::vector<BareBystander> mAttachments;
    std::vector<std::unique_ptr<BareNode>> mNodes;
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

void BM_BareChain(benchmark::State& ioState)
{
    const BareChain chain(static_cast<std::size_t>(ioState.range(0)));
    bool handled = false;

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
    {
        handled = CallBareChain(chain.Leaf(), kCommand);
        benchmark::DoNotOptimize(handled);
    }
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    if (!handled)
        ioState.SkipWithError("the root did not take the command");
    SetPerLinkCounters(ioState, chain.LinksAsked(), allocations);
}
BENCHMARK(BM_BareChain)->Arg(1)->Arg(8)->Arg(64);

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
