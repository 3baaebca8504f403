#pragma once

// The generated XML inputs that every reader's benchmark parses, so that the figures
// compare across readers, and expat's bare parse of them as the floor a reader builds on.

#include "xmlgen.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace benchsupport {

// The generated input of that name ("commands", "keymap" or "plist"), made once.
inline const std::string& GeneratedInput(const char* inName)
{
    struct Inputs
    {
        benchinputs::xmlgen::Input all[3];
    };
    // Never destroyed: benchmarks may still read it during static destruction.
    static const Inputs& inputs = *[] {
        auto* made = new Inputs;
        benchinputs::xmlgen::make_inputs(made->all);
        return made;
    }();
    static const std::string none;
    for (const auto& input : inputs.all)
    {
        if (std::strcmp(input.name, inName) == 0)
            return input.text;
    }
    return none;
}

// Puts the input's size and hash at the head of the report, as the generator prints them.
inline bool ReportInput(const char* inName)
{
    const std::string& text = GeneratedInput(inName);
    const std::string prefix = std::string("input.") + inName;
    benchmark::AddCustomContext(prefix + ".bytes", std::to_string(text.size()) + " bytes");
    benchmark::AddCustomContext(prefix + ".fnv1a64", benchinputs::xmlgen::fnv1a64_hex(text) + " hex");
    return true;
}

// expat's parse of the input with no handlers at all.
inline void RawExpatParse(benchmark::State& ioState, const std::string& inInput)
{
    for (auto _ : ioState)
    {
        XML_Parser parser = XML_ParserCreate(nullptr);
        const XML_Status status = XML_Parse(parser, inInput.data(), static_cast<int>(inInput.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK)
            ioState.SkipWithError("expat refused the input");
    }
    ioState.SetBytesProcessed(static_cast<std::int64_t>(ioState.iterations() * inInput.size()));
}

} // namespace benchsupport
