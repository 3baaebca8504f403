// Cost of posting a deed, and of undoing and redoing one, in histories of 10, 100 and 1,000
// levels; beside it, the baseline: a minimal undo stack (a vector of owned deeds and an index,
// virtual undo and redo) doing the same. Undo and redo are timed over the whole history, one
// batch of steps down and one up, so that every place in it counts; ns_per_step is the cost of
// one step and should not grow with the levels. Every allocation of the program is counted:
// a run whose undo or redo allocates fails. BM_MemoryAfterPosts keeps posting at 100 levels
// and reports the bytes the history holds after 1,000 and after 1,000,000 posts.

#include "zyl/undo/Deed.h"
#include "zyl/undo/MultiUndoer.h"

#include "AllocationCounter.h"
#include "KeepVirtualCalls.h"

#include <boost/intrusive_ptr.hpp>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using zyl::undo::Deed;
using zyl::undo::MultiUndoer;

std::int64_t gEffect = 0;

// The framework's deed: an effect of one counter.
class CounterDeed : public Deed
{
public:
    CounterDeed() : Deed(true, false, ryncore::UTF16String()) {}

private:
    void RedoSelf() override { benchmark::DoNotOptimize(++gEffect); }
    void UndoSelf() override { benchmark::DoNotOptimize(--gEffect); }
};

// The baseline's deed and stack.
class MinimalDeed
{
public:
    virtual ~MinimalDeed() = default;
    virtual void Redo() { benchmark::DoNotOptimize(++gEffect); }
    virtual void Undo() { benchmark::DoNotOptimize(--gEffect); }
};

// Each deed's undo and redo stay real virtual calls.

class MinimalStack
{
public:
    // Keeps at most inLevels - 1 deeds, as the undoer does.
    explicit MinimalStack(std::int32_t inLevels) : mKeep(static_cast<std::size_t>(inLevels - 1)) {}

    BENCH_KEEP_VIRTUAL_CALLS void PostDeed(std::unique_ptr<MinimalDeed> inDeed)
    {
        inDeed->Redo();
        mDeeds.erase(mDeeds.begin() + static_cast<std::ptrdiff_t>(mDone), mDeeds.end());
        mDeeds.push_back(std::move(inDeed));
        if (mDeeds.size() > mKeep)
            mDeeds.erase(mDeeds.begin());
        mDone = mDeeds.size();
    }
    BENCH_KEEP_VIRTUAL_CALLS void Undo()
    {
        if (mDone > 0)
            mDeeds[--mDone]->Undo();
    }
    BENCH_KEEP_VIRTUAL_CALLS void Redo()
    {
        if (mDone < mDeeds.size())
            mDeeds[mDone++]->Redo();
    }
    std::int32_t GetLevel() const { return static_cast<std::int32_t>(mDeeds.size() - mDone); }

private:
    std::size_t mKeep;
    std::vector<std::unique_ptr<MinimalDeed>> mDeeds;
    std::size_t mDone = 0;
};

// The undoer behind the interface the benchmarks share with the baseline.
class Framework
{
public:
    using DeedType = CounterDeed;

    explicit Framework(std::int32_t inLevels) : mUndoer(new MultiUndoer(inLevels)) {}

    void PostDeed(std::unique_ptr<CounterDeed> inDeed) { mUndoer->PostDeed(std::move(inDeed)); }
    void Undo() { mUndoer->Undo(); }
    void Redo() { mUndoer->Redo(); }
    std::int32_t GetLevel() const { return mUndoer->GetLevel(); }

private:
    boost::intrusive_ptr<MultiUndoer> mUndoer;
};

class Baseline : public MinimalStack
{
public:
    using DeedType = MinimalDeed;
    using MinimalStack::MinimalStack;
};

template <class Stack>
void Fill(Stack& ioStack, std::int32_t inPosts)
{
    for (std::int32_t post = 0; post < inPosts; ++post)
        ioStack.PostDeed(std::make_unique<typename Stack::DeedType>());
}

template <class Stack>
void BM_Post(benchmark::State& ioState)
{
    const auto levels = static_cast<std::int32_t>(ioState.range(0));
    Stack stack(levels);
    Fill(stack, levels);

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
        stack.PostDeed(std::make_unique<typename Stack::DeedType>());
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    ioState.counters["allocs_per_post"] =
        static_cast<double>(allocations) / static_cast<double>(ioState.iterations());
}

// Steps down through the whole history and up again; inUp picks which batch is timed.
template <class Stack>
void StepThroughHistory(benchmark::State& ioState, bool inUp)
{
    const auto levels = static_cast<std::int32_t>(ioState.range(0));
    const std::int32_t steps = levels - 1;
    Stack stack(levels);
    Fill(stack, levels);
    double timed = 0;

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
    {
        const Clock::time_point start = Clock::now();
        for (std::int32_t step = 0; step < steps; ++step)
            stack.Undo();
        const Clock::time_point middle = Clock::now();
        for (std::int32_t step = 0; step < steps; ++step)
            stack.Redo();
        const Clock::time_point end = Clock::now();
        const double seconds = std::chrono::duration<double>(inUp ? end - middle : middle - start).count();
        ioState.SetIterationTime(seconds);
        timed += seconds;
    }
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    const double stepCount = static_cast<double>(ioState.iterations()) * steps;
    ioState.counters["ns_per_step"] = timed * 1e9 / stepCount;
    ioState.counters["allocs_per_step"] = static_cast<double>(allocations) / stepCount / 2;
    if (stack.GetLevel() != 0)
        ioState.SkipWithError("the history did not come back to its newest state");
    if (allocations != 0)
        ioState.SkipWithError("undo or redo allocated memory");
}

template <class Stack>
void BM_Undo(benchmark::State& ioState)
{
    StepThroughHistory<Stack>(ioState, false);
}

template <class Stack>
void BM_Redo(benchmark::State& ioState)
{
    StepThroughHistory<Stack>(ioState, true);
}

std::size_t LiveHeapBytes()
{
    return mallinfo2().uordblks;
}

template <class Stack>
void BM_MemoryAfterPosts(benchmark::State& ioState)
{
    for (auto _ : ioState)
    {
        const std::size_t before = LiveHeapBytes();
        Stack stack(100);
        Fill(stack, 1000);
        const std::size_t afterThousand = LiveHeapBytes();
        Fill(stack, 1000000 - 1000);
        const std::size_t afterMillion = LiveHeapBytes();
        ioState.counters["bytes_after_1000_posts"] = static_cast<double>(afterThousand - before);
        ioState.counters["bytes_after_1000000_posts"] = static_cast<double>(afterMillion - before);
    }
}

BENCHMARK_TEMPLATE(BM_Post, Framework)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_TEMPLATE(BM_Post, Baseline)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK_TEMPLATE(BM_Undo, Framework)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK_TEMPLATE(BM_Undo, Baseline)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK_TEMPLATE(BM_Redo, Framework)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK_TEMPLATE(BM_Redo, Baseline)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK_TEMPLATE(BM_MemoryAfterPosts, Framework)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MemoryAfterPosts, Baseline)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
