// The README and the guides in docs/ show code only as copies of regions of sources that the build compiles
// (or, for CMake and layouts, that the test command uses): a block after
// "<!-- snippet: PATH NAME -->" must equal the lines between "[NAME]" and "[NAME end]" in
// PATH, less their common indentation.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = ZYL_SOURCE_DIR;

std::vector<std::string> ReadLines(const fs::path& inPath)
{
    std::ifstream in(inPath, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<fs::path> Guides()
{
    std::vector<fs::path> guides{kSourceDir / "README.md"};
    for (const auto& entry : fs::directory_iterator(kSourceDir / "docs"))
    {
        if (entry.path().extension() == ".md")
            guides.push_back(entry.path());
    }
    std::sort(guides.begin(), guides.end());
    return guides;
}

// A marker line: the name in brackets behind a comment leader of C++, CMake or XML.
bool IsMarker(const std::string& inLine, const std::string& inName)
{
    static const std::regex marker(R"(^\s*(//|#|<!--)\s*\[([^\]]+)\]\s*(-->)?\s*$)");
    std::smatch match;
    return std::regex_match(inLine, match, marker) && match[2] == inName;
}

// The region's lines less their common indentation; nothing when the markers are missing.
std::optional<std::vector<std::string>> Region(const fs::path& inPath, const std::string& inName)
{
    const std::vector<std::string> lines = ReadLines(inPath);
    const auto begin = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return IsMarker(l, inName); });
    if (begin == lines.end())
        return std::nullopt;
    const auto end = std::find_if(begin + 1, lines.end(), [&](const auto& l) { return IsMarker(l, inName + " end"); });
    if (end == lines.end())
        return std::nullopt;
    std::vector<std::string> region(begin + 1, end);
    std::size_t indent = std::string::npos;
    for (const std::string& line : region)
    {
        if (line.find_first_not_of(' ') != std::string::npos)
            indent = std::min(indent, line.find_first_not_of(' '));
    }
    for (std::string& line : region)
        line = line.size() > indent ? line.substr(indent) : std::string();
    return region;
}

struct Block
{
    std::size_t line = 0;
    std::string language;
    std::string snippet; // "PATH NAME", empty without a marker
    std::vector<std::string> lines;
};

std::vector<Block> FencedBlocks(const fs::path& inGuide)
{
    static const std::regex snippet(R"(^<!-- snippet: (\S+ \S+) -->$)");
    const std::vector<std::string> lines = ReadLines(inGuide);
    std::vector<Block> blocks;
    for (std::size_t at = 0; at < lines.size(); ++at)
    {
        if (lines[at].rfind("```", 0) != 0)
            continue;
        Block block;
        block.line = at + 1;
        block.language = lines[at].substr(3);
        std::smatch match;
        if (at > 0 && std::regex_match(lines[at - 1], match, snippet))
            block.snippet = match[1];
        for (++at; at < lines.size() && lines[at] != "```"; ++at)
            block.lines.push_back(lines[at]);
        blocks.push_back(block);
    }
    return blocks;
}

TEST(GuideSnippets, EveryCodeBlockIsACopyOfARegionOfABuiltSource)
{
    const std::vector<fs::path> guides = Guides();
    ASSERT_FALSE(guides.empty());
    for (const fs::path& guide : guides)
    {
        for (const Block& block : FencedBlocks(guide))
        {
            const std::string where = guide.filename().string() + ":" + std::to_string(block.line);
            if (block.snippet.empty())
            {
                // Shell commands are shown as they are typed; code is always a copy.
                EXPECT_TRUE(block.language == "sh" || block.language.empty())
                    << where << ": a " << block.language << " block without a snippet marker";
                continue;
            }
            const auto space = block.snippet.find(' ');
            const fs::path source = kSourceDir / block.snippet.substr(0, space);
            const auto region = Region(source, block.snippet.substr(space + 1));
            if (!region)
            {
                ADD_FAILURE() << where << ": no region " << block.snippet;
                continue;
            }
            EXPECT_EQ(block.lines, *region) << where << ": differs from " << block.snippet;
        }
    }
}

} // namespace
