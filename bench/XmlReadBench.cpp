// The three readers together on the generated documents, against expat's bare parse of the
// same bytes; and how far memory grows while a reader reads a document with one large
// attribute that every reader ignores, or one large text node, beside the document's size
// and expat's own growth on the same file.

#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "ryncore/filesupport/File.h"
#include "ryncore/proplist/PropListXML.h"

#include "PeakMemory.h"
#include "XmlBenchInputs.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using ryncore::proplist::PropList;
using zyl::uisupport::CommandRegistry;
using zyl::uisupport::KeyCommandManager;

const bool sInputsReported =
    benchsupport::ReportInput("commands") && benchsupport::ReportInput("keymap") && benchsupport::ReportInput("plist");

std::int64_t AllBytes()
{
    std::int64_t bytes = 0;
    for (const char* name : {"commands", "keymap", "plist"})
        bytes += static_cast<std::int64_t>(benchsupport::GeneratedInput(name).size());
    return bytes;
}

// The three readers, each over its generated document.
void ReadAllThree()
{
    CommandRegistry::Get().LoadFromBuffer(benchsupport::GeneratedInput("commands"));
    KeyCommandManager::Get().LoadKeyMappingsFromBuffer(benchsupport::GeneratedInput("keymap"));
    PropList list;
    ryncore::proplist::utils::ReadPropListFromBuffer(benchsupport::GeneratedInput("plist"), list);
    benchmark::DoNotOptimize(list);
}

// expat's raw parse of the three documents; false when it refuses one.
bool ExpatParseAllThree()
{
    for (const char* name : {"commands", "keymap", "plist"})
        if (!benchsupport::ExpatParse(benchsupport::GeneratedInput(name)))
            return false;
    return true;
}

void BM_ReadAllThree(benchmark::State& state)
{
    for (auto _ : state)
        ReadAllThree();
    state.SetBytesProcessed(state.iterations() * AllBytes());
}
BENCHMARK(BM_ReadAllThree)->Unit(benchmark::kMillisecond);

void BM_ExpatRawParseAllThree(benchmark::State& state)
{
    for (auto _ : state)
        if (!ExpatParseAllThree())
            state.SkipWithError("expat refused the input");
    state.SetBytesProcessed(state.iterations() * AllBytes());
}
BENCHMARK(BM_ExpatRawParseAllThree)->Unit(benchmark::kMillisecond);

// The three reads and expat's raw parse of the three documents in turn, and the median of
// their time ratios.
void BM_ReadAllThreeOverRawParse(benchmark::State& state)
{
    benchsupport::ReadOverRaw(state, [] {}, &ReadAllThree, &ExpatParseAllThree);
}
BENCHMARK(BM_ReadAllThreeOverRawParse)->Unit(benchmark::kMillisecond);

// --- Memory ---

constexpr std::size_t kAttributeBytes = 50u << 20;
constexpr std::size_t kTextBytes = 100u << 20;

enum Reader : int { kRegistry, kKeyMap, kPropList };
enum Filling : int { kLargeAttribute, kLargeText };

// The document: a small valid one of the reader's format, whose root carries the large
// attribute or whose first element is the large text (a text value in a property list,
// an element the reader ignores in the others).
std::string Document(Reader inReader, Filling inFilling)
{
    const std::string attribute = inFilling == kLargeAttribute ? " note='" + std::string(kAttributeBytes, 'a') + "'" : "";
    const std::string text = inFilling == kLargeText ? std::string(kTextBytes, 't') : "";
    switch (inReader)
    {
    case kRegistry:
        return "<cmdreg" + attribute + "><note>" + text
            + "</note><cmd><name>Edit.Copy</name><id>1000</id></cmd></cmdreg>";
    case kKeyMap:
        return "<keymap" + attribute + "><note>" + text
            + "</note><keycmd><cmd>Edit.Copy</cmd><uchar>c</uchar></keycmd></keymap>";
    case kPropList:
        return "<prop.map version='4'" + attribute + "><prop.list><prop.pair><key>text</key><ustring>" + text
            + "</ustring></prop.pair></prop.list></prop.map>";
    }
    return {};
}

// The document written once into a scratch folder, removed when the program ends.
std::filesystem::path DocumentFile(Reader inReader, Filling inFilling)
{
    struct Folder
    {
        std::filesystem::path path = std::filesystem::temp_directory_path()
            / ("zyl-xml-read-bench-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() { std::filesystem::remove_all(path); }
    };
    static Folder folder;
    const std::filesystem::path file =
        folder.path / ("doc-" + std::to_string(inReader) + "-" + std::to_string(inFilling) + ".xml");
    if (!std::filesystem::exists(file))
        std::ofstream(file, std::ios::binary) << Document(inReader, inFilling);
    return file;
}

// expat over the file in 64 KB reads with empty handlers, as a reader's parse reads it.
bool ExpatParseFile(const std::filesystem::path& inFile)
{
    std::ifstream stream(inFile, std::ios::binary);
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, &benchsupport::detail::IgnoreStart, &benchsupport::detail::IgnoreEnd);
    XML_SetCharacterDataHandler(parser, &benchsupport::detail::IgnoreText);
    bool ok = true;
    for (bool atEnd = false; ok && !atEnd;)
    {
        void* buffer = XML_GetBuffer(parser, 64 * 1024);
        stream.read(static_cast<char*>(buffer), 64 * 1024);
        atEnd = stream.eof();
        ok = XML_ParseBuffer(parser, static_cast<int>(stream.gcount()), atEnd) == XML_STATUS_OK;
    }
    XML_ParserFree(parser);
    return ok;
}

void Read(Reader inReader, const std::filesystem::path& inFile)
{
    const ryncore::UTF16String path = ryncore::utility::UTF8to16(inFile.string());
    switch (inReader)
    {
    case kRegistry: CommandRegistry::Get().LoadFromFile(ryncore::filesupport::File(path)); return;
    case kKeyMap: KeyCommandManager::Get().LoadKeyMappings(ryncore::filesupport::File(path)); return;
    case kPropList:
    {
        PropList list;
        ryncore::proplist::utils::LoadPropList(path, list);
        return;
    }
    }
}

// Runs the work once per iteration and reports how far memory grew during the last,
// beside the file's size and the size of what the read keeps.
template <class Work>
void MeasureGrowth(benchmark::State& ioState, const std::filesystem::path& inFile, std::int64_t inBuilt, Work inWork)
{
    std::int64_t growth = 0;
    for (auto _ : ioState)
    {
        const benchsupport::PeakMemory meter;
        inWork();
        growth = meter.PeakGrowth();
    }
    constexpr double kMB = 1 << 20;
    ioState.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(inFile)) / kMB;
    ioState.counters["built_MB"] = static_cast<double>(inBuilt) / kMB;
    ioState.counters["peak_growth_MB"] = static_cast<double>(growth) / kMB;
}

// Arguments: the reader, the filling; one read each.
void EveryReaderAndFilling(benchmark::internal::Benchmark* ioBenchmark)
{
    ioBenchmark->ArgNames({"reader", "large_text"})
        ->ArgsProduct({{kRegistry, kKeyMap, kPropList}, {kLargeAttribute, kLargeText}})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void BM_ReaderMemory(benchmark::State& state)
{
    const auto reader = static_cast<Reader>(state.range(0));
    const auto filling = static_cast<Filling>(state.range(1));
    const std::filesystem::path file = DocumentFile(reader, filling);
    if (reader == kKeyMap)
        CommandRegistry::Get().RegisterCommand(1000, u"Edit.Copy", u"", false);
    // The property list keeps the text as a UTF-16 value.
    const std::int64_t built = reader == kPropList && filling == kLargeText ? 2 * kTextBytes : 0;
    MeasureGrowth(state, file, built, [&] { Read(reader, file); });
}
BENCHMARK(BM_ReaderMemory)->Apply(EveryReaderAndFilling);

void BM_ExpatRawParseMemory(benchmark::State& state)
{
    const std::filesystem::path file =
        DocumentFile(static_cast<Reader>(state.range(0)), static_cast<Filling>(state.range(1)));
    MeasureGrowth(state, file, 0, [&] {
        if (!ExpatParseFile(file))
            state.SkipWithError("expat refused the document");
    });
}
BENCHMARK(BM_ExpatRawParseMemory)->Apply(EveryReaderAndFilling);

// A layout read from memory, as the node builder reads it: the document is held before
// the read starts.
void BM_PropListFromBufferMemory(benchmark::State& state)
{
    const auto filling = static_cast<Filling>(state.range(0));
    const std::filesystem::path file = DocumentFile(kPropList, filling);
    std::string document(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(document.data(), static_cast<std::streamsize>(document.size()));
    MeasureGrowth(state, file, filling == kLargeText ? 2 * kTextBytes : 0, [&] {
        PropList list;
        ryncore::proplist::utils::ReadPropListFromBuffer(document, list);
    });
}
BENCHMARK(BM_PropListFromBufferMemory)->ArgName("large_text")->Arg(kLargeAttribute)->Arg(kLargeText)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
