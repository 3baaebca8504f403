// Reading the generated 10,000-command registry, with expat's bare parse of the same
// bytes as the floor that the reader builds on.

#include "zyl/uisupport/CommandRegistry.h"

#include "xmlgen.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

namespace xmlgen = benchinputs::xmlgen;

using zyl::uisupport::CommandRegistry;

const std::string& CommandsInput()
{
    static const std::string text = [] {
        xmlgen::Input inputs[3];
        xmlgen::make_inputs(inputs);
        for (const xmlgen::Input& input : inputs)
            if (std::strcmp(input.name, "commands") == 0)
                return input.text;
        return std::string();
    }();
    return text;
}

// The input's size and hash head the report, so that results compare across readers.
const bool sContextAdded = [] {
    benchmark::AddCustomContext("input.commands.bytes", std::to_string(CommandsInput().size()) + " bytes");
    benchmark::AddCustomContext("input.commands.fnv1a64", xmlgen::fnv1a64_hex(CommandsInput()) + " hex");
    return true;
}();

void BM_LoadRegistryFromBuffer(benchmark::State& state)
{
    const std::string& input = CommandsInput();
    CommandRegistry& registry = CommandRegistry::Get();
    for (auto _ : state)
    {
        registry.LoadFromBuffer(input);
        benchmark::DoNotOptimize(registry.RegistryBegin());
    }
    if (std::distance(registry.RegistryBegin(), registry.RegistryEnd()) != 10000)
        state.SkipWithError("the registry did not read every command");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_LoadRegistryFromBuffer)->Unit(benchmark::kMillisecond);

void BM_ExpatRawParse(benchmark::State& state)
{
    const std::string& input = CommandsInput();
    for (auto _ : state)
    {
        XML_Parser parser = XML_ParserCreate(nullptr);
        const XML_Status status = XML_Parse(parser, input.data(), static_cast<int>(input.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK)
            state.SkipWithError("expat refused the input");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_ExpatRawParse)->Unit(benchmark::kMillisecond);

} // namespace
