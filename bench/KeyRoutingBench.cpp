// Cost of routing one keystroke through the key-command manager with 10, 1,000 and 10,000
// key commands, in the global list and in a command context, for a key bound last and for
// a key bound nowhere. The lookup is indexed, so the times should not grow with the count.
// Proof that routing allocates nothing: the allocations made inside the loop are reported
// (and fail the run when they are not 0).

#include "zyl/uisupport/CommandHandler.h"
#include "zyl/uisupport/CommandHandlerBase.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using ryncore::UTF16String;
using zyl::uisupport::CommandHandler;
using zyl::uisupport::CommandHandlerBase;
using zyl::uisupport::KeyCommandManager;

const char* const kContext = "Bench";

// Answers every command as enabled and runs it by counting.
class CountingHandler : public CommandHandler
{
public:
    explicit CountingHandler(const char* inContext) : CommandHandler(nullptr), mContext(inContext) {}

    std::int64_t mRun = 0;

private:
    bool DoHandleCommand(std::int32_t) override
    {
        benchmark::DoNotOptimize(++mRun);
        return true;
    }
    bool DoCommandEnabled(std::int32_t, bool& ioEnabled, bool&, UTF16String&) override
    {
        ioEnabled = true;
        return true;
    }
    const ryncore::UTF8String& DoGetCommandContext() const override { return mContext; }

    ryncore::UTF8String mContext;
};

KeyboardCode KeyNumber(std::size_t inIndex)
{
    return KeyboardCode::CreateFromKeyboardChar(static_cast<char16_t>(0x100 + inIndex), false);
}

// inCount key commands with keys of their own, in the global list or the context's, and a
// current handler with that context; taken out again at the end.
class Table
{
public:
    Table(std::size_t inCount, const char* inContext) : mCount(inCount), mContext(inContext), mHandler(inContext != nullptr ? inContext : "")
    {
        KeyCommandManager::Init();
        for (std::size_t index = 0; index < mCount; ++index)
            KeyCommandManager::Get().AddKeyMapping(static_cast<std::int32_t>(index + 1), KeyNumber(index), 0,
                KeyboardEvent::kKeyDown, mContext, false);
        mHandler.SetAsCurrentCommandHandler(true);
    }
    ~Table()
    {
        for (std::size_t index = 0; index < mCount; ++index)
            KeyCommandManager::Get().RemoveKeyMapping(static_cast<std::int32_t>(index + 1), KeyNumber(index), 0,
                KeyboardEvent::kKeyDown, mContext, false);
    }

    KeyboardEvent LastBoundKey() const { return KeyboardEvent(KeyboardEvent::kKeyDown, KeyNumber(mCount - 1), 0, false); }
    static KeyboardEvent UnboundKey()
    {
        return KeyboardEvent(KeyboardEvent::kKeyDown, KeyboardCode::CreateFromControlCode(5, false), 0, false);
    }

    std::int64_t Runs() const { return mHandler.mRun; }

private:
    std::size_t mCount;
    const char* mContext;
    CountingHandler mHandler;
};

void RouteOneKey(benchmark::State& ioState, const char* inContext, bool inBound)
{
    const Table table(static_cast<std::size_t>(ioState.range(0)), inContext);
    const KeyboardEvent event = inBound ? table.LastBoundKey() : Table::UnboundKey();
    KeyCommandManager& manager = KeyCommandManager::Get();
    bool consumed = false;

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
    {
        consumed = manager.RouteKeyEvent(event);
        benchmark::DoNotOptimize(consumed);
    }
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    ioState.counters["allocs_per_key"] =
        static_cast<double>(allocations) / static_cast<double>(ioState.iterations());
    if (consumed != inBound || (inBound && table.Runs() == 0))
        ioState.SkipWithError("the key was not routed as expected");
    if (allocations != 0)
        ioState.SkipWithError("routing a key allocated memory");
}

void BM_GlobalKeyBoundLast(benchmark::State& ioState)
{
    RouteOneKey(ioState, nullptr, true);
}
void BM_GlobalKeyUnbound(benchmark::State& ioState)
{
    RouteOneKey(ioState, nullptr, false);
}
void BM_ContextKeyBoundLast(benchmark::State& ioState)
{
    RouteOneKey(ioState, kContext, true);
}
void BM_ContextKeyUnbound(benchmark::State& ioState)
{
    RouteOneKey(ioState, kContext, false);
}

BENCHMARK(BM_GlobalKeyBoundLast)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(BM_GlobalKeyUnbound)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ContextKeyBoundLast)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ContextKeyUnbound)->Arg(10)->Arg(1000)->Arg(10000);

} // namespace
