// Broadcast cost per listener, and proof that a broadcast allocates nothing: every allocation
// of the program is counted, and the counts made inside broadcasts are reported.

#include "zyl/messaging/Broadcaster.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using zyl::messaging::Broadcaster;
using zyl::messaging::Listener;

struct Tick
{
    std::int64_t value;
};

using TickBroadcaster = Broadcaster<const Tick&>;

class Summer : public Listener<const Tick&>
{
public:
    void ListenToMessage(const Tick& inTick) override
    {
        mSum += inTick.value;
        benchmark::DoNotOptimize(mSum);
    }

private:
    std::int64_t mSum = 0;
};

// Detaches itself from the broadcaster that reaches it.
class Leaver : public Listener<const Tick&>
{
public:
    void ListenToMessage(const Tick&) override { mFrom->RemoveListener(this); }

    TickBroadcaster* mFrom = nullptr;
};

void SetPerListenerCounters(benchmark::State& ioState, std::size_t inListenersPerIteration,
    std::size_t inAllocations, std::size_t inBroadcasts)
{
    const auto listeners = static_cast<double>(inListenersPerIteration);
    ioState.SetItemsProcessed(static_cast<std::int64_t>(ioState.iterations() * inListenersPerIteration));
    ioState.counters["per_listener"] = benchmark::Counter(
        listeners, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ioState.counters["allocs_per_broadcast"] =
        static_cast<double>(inAllocations) / static_cast<double>(inBroadcasts);
}

void BM_Broadcast(benchmark::State& ioState)
{
    const auto listenerCount = static_cast<std::size_t>(ioState.range(0));
    TickBroadcaster broadcaster;
    std::vector<Summer> listeners(listenerCount);
    for (Summer& listener : listeners)
        broadcaster.AddListener(&listener);

    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : ioState)
        broadcaster.Broadcast(Tick{1});
    const std::size_t allocations = benchsupport::AllocationCount() - allocationsBefore;

    SetPerListenerCounters(ioState, listenerCount, allocations, ioState.iterations());
}
BENCHMARK(BM_Broadcast)->Arg(1)->Arg(100)->Arg(10000);

// Every listener detaches itself while the broadcast reaches it. Each iteration spreads the same
// 10,000 listeners over as many broadcasters as the group size allows, so that the attaching
// (not timed) is amortised alike for every group size.
void BM_BroadcastEveryListenerLeaves(benchmark::State& ioState)
{
    constexpr std::size_t kListenerCount = 10000;
    const auto groupSize = static_cast<std::size_t>(ioState.range(0));
    std::vector<TickBroadcaster> broadcasters(kListenerCount / groupSize);
    std::vector<Leaver> listeners(kListenerCount);
    for (std::size_t index = 0; index < kListenerCount; ++index)
        listeners[index].mFrom = &broadcasters[index / groupSize];

    std::size_t allocations = 0;
    for (auto _ : ioState)
    {
        ioState.PauseTiming();
        for (Leaver& listener : listeners)
            listener.mFrom->AddListener(&listener);
        const std::size_t allocationsBefore = benchsupport::AllocationCount();
        ioState.ResumeTiming();

        for (TickBroadcaster& broadcaster : broadcasters)
            broadcaster.Broadcast(Tick{1});

        allocations += benchsupport::AllocationCount() - allocationsBefore;
        if (broadcasters.front().GetEntryCount() != 0)
            ioState.SkipWithError("a listener is still attached after the broadcast");
    }

    SetPerListenerCounters(
        ioState, kListenerCount, allocations, ioState.iterations() * broadcasters.size());
}
BENCHMARK(BM_BroadcastEveryListenerLeaves)->Arg(1)->Arg(100)->Arg(10000);

} // namespace
