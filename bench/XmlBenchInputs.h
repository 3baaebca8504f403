#pragma once

// The generated XML inputs that every reader's benchmark parses, so that the figures
// compare across readers, and expat's bare parse of them as the floor a reader builds on.

#include "BenchInputs.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace benchsupport {

// The generated input of that name ("commands", "keymap" or "plist"), made once.
inline const std::string& GeneratedInput(const char* inName)
{
    struct Inputs
    {
        std::string commands = inputs::MakeCommandRegistry();
        std::string keymap = inputs::MakeKeyMap();
        std::string plist = inputs::MakePropertyList();
    };
    // Never destroyed: benchmarks may still read it during static destruction.
    static const Inputs& made = *new Inputs;
    static const std::string none;
    if (std::strcmp(inName, "commands") == 0)
        return made.commands;
    if (std::strcmp(inName, "keymap") == 0)
        return made.keymap;
    if (std::strcmp(inName, "plist") == 0)
        return made.plist;
    return none;
}

// Puts the input's size and hash at the head of the report.
inline bool ReportInput(const char* inName)
{
    const std::string& text = GeneratedInput(inName);
    const std::string prefix = std::string("input.") + inName;
    benchmark::AddCustomContext(prefix + ".bytes", std::to_string(text.size()) + " bytes");
    benchmark::AddCustomContext(prefix + ".fnv1a64", inputs::Fnv1a64Hex(text) + " hex");
    return true;
}

namespace detail {

inline void XMLCALL IgnoreStart(void*, const XML_Char*, const XML_Char**) {}
inline void XMLCALL IgnoreEnd(void*, const XML_Char*) {}
inline void XMLCALL IgnoreText(void*, const XML_Char*, int) {}

} // namespace detail

// One expat parse of the bytes with empty element and text handlers; false when expat
// refuses them.
inline bool ExpatParse(const std::string& inInput)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, &detail::IgnoreStart, &detail::IgnoreEnd);
    XML_SetCharacterDataHandler(parser, &detail::IgnoreText);
    const XML_Status status = XML_Parse(parser, inInput.data(), static_cast<int>(inInput.size()), XML_TRUE);
    XML_ParserFree(parser);
    return status == XML_STATUS_OK;
}

// expat's parse of the input with empty handlers: what any reader over expat pays.
inline void RawExpatParse(benchmark::State& ioState, const std::string& inInput)
{
    for (auto _ : ioState)
    {
        if (!ExpatParse(inInput))
            ioState.SkipWithError("expat refused the input");
    }
    ioState.SetBytesProcessed(static_cast<std::int64_t>(ioState.iterations() * inInput.size()));
}

// A reader's work and expat's raw parse of the same bytes (inRaw, false when expat refuses
// them) in turn in each iteration, and the median of their time ratios as "read_over_raw":
// it holds while the machine's speed drifts, as each pair meets the same moment. The time
// reported is the pair's.
// inPrepare runs first in each iteration, outside both timings.
template <class Prepare, class Read, class Raw>
void ReadOverRaw(benchmark::State& ioState, Prepare inPrepare, Read inRead, Raw inRaw)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (auto _ : ioState)
    {
        inPrepare();
        const Clock::time_point start = Clock::now();
        inRead();
        const Clock::time_point read = Clock::now();
        if (!inRaw())
            ioState.SkipWithError("expat refused the input");
        const std::chrono::duration<double> readTime = read - start;
        const std::chrono::duration<double> rawTime = Clock::now() - read;
        ratios.push_back(readTime / rawTime);
    }
    if (ratios.empty())
        return;
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    ioState.counters["read_over_raw"] = ratios[ratios.size() / 2];
}

// The same against expat's raw parse of one input.
template <class Read>
void ReadOverRawParse(benchmark::State& ioState, const std::string& inInput, Read inRead)
{
    ReadOverRaw(ioState, [] {}, inRead, [&inInput] { return ExpatParse(inInput); });
}

} // namespace benchsupport
