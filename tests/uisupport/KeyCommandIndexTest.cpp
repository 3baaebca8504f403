#include "zyl/uisupport/KeyCommandIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace {

using zyl::uisupport::KeyCommandIndex;

// A value is in use while it points somewhere.
struct Value
{
    const int* mFirst = nullptr;
    int mSum = 0;
};

// Hashes that pile keys onto a few homes, so that probe runs grow long, wrap around the end
// of the array and have to close up when a key in their middle goes.
struct FewHomes
{
    std::size_t operator()(int inKey) const { return static_cast<std::size_t>(inKey % 3); }
};
struct OneHome
{
    std::size_t operator()(int) const { return 7; }
};

template <class Hash>
void ActsAsAMap()
{
    KeyCommandIndex<int, Value, Hash> index;
    const int somewhere = 0;
    std::map<int, int> model;
    std::uint32_t seed = 0x1d;
    const auto pick = [&seed](std::uint32_t inBound) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % inBound);
    };
    for (int step = 0; step < 4000; ++step)
    {
        const int key = pick(80);
        if (pick(3) == 0)
        {
            index.Erase(key);
            model.erase(key);
        }
        else
        {
            index.Reserve();
            Value& value = index.Add(key);
            value.mFirst = &somewhere;
            value.mSum += step;
            model[key] += step;
        }
        if (step % 1000 == 999)
        {
            index.Clear();
            model.clear();
        }
        ASSERT_EQ(index.Empty(), model.empty()) << "step " << step;
        for (int probe = 0; probe < 80; ++probe)
        {
            const Value* found = index.Find(probe);
            const auto expected = model.find(probe);
            ASSERT_EQ(found != nullptr, expected != model.end()) << "step " << step << ", key " << probe;
            if (found != nullptr)
            {
                ASSERT_EQ(found->mSum, expected->second) << "step " << step << ", key " << probe;
            }
        }
    }
}

TEST(KeyCommandIndex, ActsAsAMapWhenKeysShareHomes)
{
    ActsAsAMap<FewHomes>();
    ActsAsAMap<OneHome>();
    ActsAsAMap<std::hash<int>>();
}

} // namespace
