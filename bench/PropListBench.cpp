// Reading and writing property-list XML, measured on the generated property list, with
// expat's bare parse of the same bytes as the floor that the reader builds on.

#include "ryncore/proplist/PropListXML.h"

#include "xmlgen.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstring>
#include <string>

namespace {

namespace xmlgen = benchinputs::xmlgen;

const std::string& PlistInput()
{
    static const std::string text = [] {
        xmlgen::Input inputs[3];
        xmlgen::make_inputs(inputs);
        for (const xmlgen::Input& input : inputs)
            if (std::strcmp(input.name, "plist") == 0)
                return input.text;
        return std::string();
    }();
    return text;
}

// The input's size and hash head the report, so that results compare across readers.
const bool sContextAdded = [] {
    benchmark::AddCustomContext("input.plist.bytes", std::to_string(PlistInput().size()) + " bytes");
    benchmark::AddCustomContext("input.plist.fnv1a64", xmlgen::fnv1a64_hex(PlistInput()) + " hex");
    return true;
}();

void BM_ReadPropList(benchmark::State& state)
{
    const std::string& input = PlistInput();
    for (auto _ : state)
    {
        ryncore::proplist::PropList list;
        ryncore::proplist::utils::ReadPropListFromBuffer(input, list);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_ReadPropList)->Unit(benchmark::kMillisecond);

void BM_ExpatRawParse(benchmark::State& state)
{
    const std::string& input = PlistInput();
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

void BM_WritePropList(benchmark::State& state)
{
    ryncore::proplist::PropList list;
    ryncore::proplist::utils::ReadPropListFromBuffer(PlistInput(), list);
    std::string output;
    for (auto _ : state)
    {
        ryncore::proplist::utils::WritePropListToBuffer(list, output);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * output.size()));
}
BENCHMARK(BM_WritePropList)->Unit(benchmark::kMillisecond);

} // namespace
