#pragma once

// The XML documents that the readers' benchmarks parse, made in memory from fixed seeds:
// the same bytes on every run and machine (no clock, no locale, no library random engine).
//
//   commands: a command registry, <cmdreg> with 10,000 <cmd>, each holding <name>,
//             <displayname>, <id>, <description> and <repeatable>. Names "Category.Verb.ID"
//             are unique; ids are unique, 1000 to 33767, in scattered order; the display
//             name and the description are localisation keys, about a quarter of them in
//             one pair of parentheses, some with "&amp;", "&lt;" and U+2026.
//   keymap:   5,000 shortcuts, exactly as the key-map writer writes them; every <cmd>
//             names a command of `commands`, and no two share a key and modifiers.
//   plist:    a property list, <prop.map version='4'>, lists nested 4 deep with 10 pairs
//             each, the innermost holding 10,000 values of every type, about 1 in 100 an
//             array; laid out as the property-list writer lays it out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace benchsupport::inputs {

// PCG32 (XSH RR): small, fast and the same everywhere.
class Random
{
public:
    explicit Random(std::uint64_t inSeed)
    {
        Next();
        mState += inSeed;
        Next();
    }

    std::uint32_t Next()
    {
        const std::uint64_t old = mState;
        mState = old * 6364136223846793005ull + 1442695040888963407ull;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

    // A number in [0, inBound), inBound > 0.
    std::uint32_t Below(std::uint32_t inBound) { return static_cast<std::uint32_t>((std::uint64_t{Next()} * inBound) >> 32); }

    template <class T>
    const T& Pick(const std::vector<T>& inFrom) { return inFrom[Below(static_cast<std::uint32_t>(inFrom.size()))]; }

    template <class T>
    void Shuffle(std::vector<T>& ioItems)
    {
        for (std::size_t at = ioItems.size(); at > 1; --at)
            std::swap(ioItems[at - 1], ioItems[Below(static_cast<std::uint32_t>(at))]);
    }

private:
    std::uint64_t mState = 0;
};

// FNV-1a 64 of the bytes, as 16 lower-case hex digits.
inline std::string Fnv1a64Hex(const std::string& inBytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : inBytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int at = 15; at >= 0; --at, hash >>= 4)
        hex[static_cast<std::size_t>(at)] = kDigits[hash & 0xF];
    return hex;
}

namespace detail {

constexpr const char* kLineEnd = "\r\n";

inline void AppendUTF8(std::string& ioOut, std::uint32_t inCode)
{
    if (inCode < 0x80)
        ioOut += static_cast<char>(inCode);
    else if (inCode < 0x800)
    {
        ioOut += static_cast<char>(0xC0 | (inCode >> 6));
        ioOut += static_cast<char>(0x80 | (inCode & 0x3F));
    }
    else
    {
        ioOut += static_cast<char>(0xE0 | (inCode >> 12));
        ioOut += static_cast<char>(0x80 | ((inCode >> 6) & 0x3F));
        ioOut += static_cast<char>(0x80 | (inCode & 0x3F));
    }
}

// The character as XML text, escaped as the writers escape it.
inline void AppendEscaped(std::string& ioOut, std::uint32_t inCode)
{
    switch (inCode)
    {
    case '&': ioOut += "&amp;"; return;
    case '<': ioOut += "&lt;"; return;
    case '>': ioOut += "&gt;"; return;
    default: AppendUTF8(ioOut, inCode);
    }
}

// An element whose start tag (inStart: its name and any attributes) differs from its end.
inline void AppendElementWith(
    std::string& ioOut, const char* inStart, const char* inName, const std::string& inText, int inIndent)
{
    ioOut.append(static_cast<std::size_t>(inIndent), '\t');
    ((((ioOut += '<') += inStart) += '>') += inText) += "</";
    ((ioOut += inName) += '>') += kLineEnd;
}

inline void AppendElement(std::string& ioOut, const char* inName, const std::string& inText, int inIndent = 0)
{
    AppendElementWith(ioOut, inName, inName, inText, inIndent);
}

inline void AppendLine(std::string& ioOut, const char* inText, int inIndent = 0)
{
    ioOut.append(static_cast<std::size_t>(inIndent), '\t');
    (ioOut += inText) += kLineEnd;
}

struct Command
{
    std::string name;
    std::string text;
};

// Command names and display texts; ids unique in [1000, 33768), in scattered order.
inline std::vector<Command> MakeCommands(std::size_t inCount, std::vector<std::uint32_t>& outIDs)
{
    static const std::vector<std::string> kCategories = {"File", "Edit", "View", "Insert", "Format", "Track",
        "Clip", "Marker", "Mixer", "Window", "Tools", "Help"};
    static const std::vector<std::string> kVerbs = {"Open", "Save", "Close", "Copy", "Paste", "Cut", "Undo",
        "Redo", "Zoom", "Split", "Join", "Move", "Nudge", "Select", "Find", "Replace", "Rename", "Show", "Hide",
        "Lock", "Group", "Export"};
    static const std::vector<std::string> kObjects = {"Selection", "All", "Track", "Region", "Marker",
        "Window", "Layout", "Preset", "Tempo &amp; Meter", "Range &lt;A&gt;", "Clip Gain"};
    Random random(0x636f6d6d616e6473ull);
    std::vector<std::uint32_t> ids(32768);
    for (std::uint32_t at = 0; at < ids.size(); ++at)
        ids[at] = 1000 + at;
    random.Shuffle(ids);
    ids.resize(inCount);
    std::vector<Command> commands;
    commands.reserve(inCount);
    for (const std::uint32_t id : ids)
    {
        const std::string& verb = random.Pick(kVerbs);
        std::string text = verb + ' ' + random.Pick(kObjects);
        if (random.Below(5) == 0)
            text += "\xE2\x80\xA6";
        commands.push_back({random.Pick(kCategories) + '.' + verb + '.' + std::to_string(id), std::move(text)});
    }
    outIDs = std::move(ids);
    return commands;
}

// A localisation key with its default text, a quarter of them in parentheses.
inline std::string LocalisationKey(Random& ioRandom, const std::string& inKey, const std::string& inText)
{
    const std::string key = "$$$/app/cmd/" + inKey + '=' + inText;
    return ioRandom.Below(4) == 0 ? '(' + key + ')' : key;
}

} // namespace detail

// The command registry of inCount commands (at most 32768).
inline std::string MakeCommandRegistry(std::size_t inCount = 10000)
{
    using namespace detail;
    static const std::vector<std::string> kPhrases = {"the current selection", "every track of the session",
        "the focused window", "the clip under the cursor", "the marker list &amp; its ranges",
        "values &lt; the threshold", "the chosen preset"};
    std::vector<std::uint32_t> ids;
    const std::vector<Command> commands = MakeCommands(inCount, ids);
    Random random(0x7265676973747279ull);
    std::string out;
    out.reserve(inCount * 330);
    AppendLine(out, "<?xml version='1.0'?>");
    AppendLine(out, "<cmdreg>");
    for (std::size_t at = 0; at < commands.size(); ++at)
    {
        const Command& command = commands[at];
        AppendLine(out, "<cmd>");
        AppendElement(out, "name", command.name);
        AppendElement(out, "displayname", LocalisationKey(random, command.name, command.text));
        AppendElement(out, "id", std::to_string(ids[at]));
        const std::string description = command.text + " applied to " + random.Pick(kPhrases) + '.';
        AppendElement(out, "description", LocalisationKey(random, command.name + ".desc", description));
        AppendElement(out, "repeatable", random.Below(3) == 0 ? "true" : "false");
        AppendLine(out, "</cmd>");
    }
    out += "</cmdreg>";
    return out;
}

// The key map of inCount shortcuts over the commands of MakeCommandRegistry(inCommands).
inline std::string MakeKeyMap(std::size_t inCount = 5000, std::size_t inCommands = 10000)
{
    using namespace detail;
    struct Key
    {
        std::uint32_t code; // a character, or a control code when named
        bool named;
        bool extended;
    };
    // Space, Backspace, Tab, Enter, Esc, F1 to F12, Pause, then the navigation keys.
    std::vector<Key> keys;
    for (const std::uint32_t code : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 33u})
        keys.push_back({code, true, false});
    for (const std::uint32_t code : {34u, 35u, 36u, 37u, 38u, 39u, 42u, 43u, 44u, 45u})
        keys.push_back({code, true, true});
    // Printable characters as far as needed, from ASCII to CJK.
    const std::uint32_t kRanges[][2] = {{0x21, 0x7E}, {0xA1, 0xFF}, {0x100, 0x17F}, {0x391, 0x3C9},
        {0x410, 0x44F}, {0x5D0, 0x5EA}, {0x3041, 0x3096}, {0x4E00, 0x9FFF}};
    constexpr std::size_t kModifierSets = 8;
    const std::size_t wanted = (inCount + inCount / 4) / kModifierSets + 1;
    for (const auto& range : kRanges)
        for (std::uint32_t code = range[0]; code <= range[1] && keys.size() < wanted; ++code)
            keys.push_back({code, false, false});
    // Every pairing of a key and a set of modifiers at most once.
    std::vector<std::uint32_t> pairings(keys.size() * kModifierSets);
    for (std::uint32_t at = 0; at < pairings.size(); ++at)
        pairings[at] = at;
    Random random(0x6b65796d6170ull);
    random.Shuffle(pairings);
    std::vector<std::uint32_t> ids;
    const std::vector<Command> commands = MakeCommands(inCommands, ids);

    std::string out;
    out.reserve(inCount * 100);
    AppendLine(out, "<?xml version='1.0'?>");
    AppendLine(out, "<keymap>");
    for (std::size_t at = 0; at < inCount && at < pairings.size(); ++at)
    {
        const Key& key = keys[pairings[at] / kModifierSets];
        const std::uint32_t modifiers = pairings[at] % kModifierSets;
        AppendLine(out, "<keycmd>");
        AppendElement(out, "cmd", random.Pick(commands).name);
        std::string keyText;
        if (key.named)
            keyText = std::to_string(key.code);
        else
            AppendEscaped(keyText, key.code);
        AppendElement(out, key.named ? "key" : "uchar", keyText);
        if (key.extended)
            AppendLine(out, "<ext/>");
        if (random.Below(20) == 0)
            AppendLine(out, "<hold/>");
        if (modifiers != 0)
        {
            AppendLine(out, "<mod>");
            if (modifiers & 1)
                AppendLine(out, "<shift/>");
            if (modifiers & 2)
                AppendLine(out, "<cmdkey/>");
            if (modifiers & 4)
                AppendLine(out, "<alt/>");
            AppendLine(out, "</mod>");
        }
        AppendLine(out, "</keycmd>");
    }
    out += "</keymap>";
    return out;
}

namespace detail {

// Writes property-list values: scalars of every type and, now and then, an array.
class PlistValues
{
public:
    explicit PlistValues(Random& ioRandom) : mRandom(ioRandom) {}

    void Append(std::string& ioOut, int inIndent)
    {
        if (mRandom.Below(100) == 0)
            return AppendArray(ioOut, inIndent);
        switch (mRandom.Below(7))
        {
        case 0: return AppendElementWith(ioOut, "int type='signed' size='32'", "int", Signed(), inIndent);
        case 1: return AppendElementWith(ioOut, "int type='unsigned' size='32'", "int", std::to_string(mRandom.Next()), inIndent);
        case 2: return AppendElement(ioOut, "float", Float(), inIndent);
        case 3: return AppendElement(ioOut, "ustring", Wide(), inIndent);
        case 4: return AppendElement(ioOut, "string", Narrow(), inIndent);
        case 5: return AppendLine(ioOut, "<true/>", inIndent);
        default: return AppendLine(ioOut, "<false/>", inIndent);
        }
    }

private:
    void AppendArray(std::string& ioOut, int inIndent)
    {
        struct ItemType
        {
            const char* start;
            const char* name;
            const char* marker;
        };
        static const std::vector<ItemType> kTypes = {{"ustring", "ustring", "<ustring/>"},
            {"string", "string", "<string/>"}, {"int type='signed' size='32'", "int", "<int type='signed' size='32'/>"},
            {"float", "float", "<float/>"}};
        const ItemType& type = mRandom.Pick(kTypes);
        AppendLine(ioOut, "<array>", inIndent);
        AppendLine(ioOut, "<array.type>", inIndent + 1);
        AppendLine(ioOut, type.marker, inIndent + 2);
        AppendLine(ioOut, "</array.type>", inIndent + 1);
        const std::uint32_t items = 2 + mRandom.Below(11);
        for (std::uint32_t at = 0; at < items; ++at)
        {
            const std::string name = type.name;
            const std::string text = name == "ustring" ? Wide() : name == "string" ? Narrow() : name == "int" ? Signed() : Float();
            AppendElementWith(ioOut, type.start, type.name, text, inIndent + 1);
        }
        AppendLine(ioOut, "</array>", inIndent);
    }

    std::string Signed() { return std::to_string(static_cast<std::int32_t>(mRandom.Next())); }

    // A decimal that a float holds closely enough, such as "-1234.5625" or "3.25e-7".
    std::string Float()
    {
        std::string text = mRandom.Below(3) == 0 ? "-" : "";
        text += std::to_string(mRandom.Below(100000)) + '.' + std::to_string(mRandom.Below(10000));
        if (mRandom.Below(4) == 0)
            text += "e-" + std::to_string(1 + mRandom.Below(20));
        return text;
    }

    std::string Narrow()
    {
        static const std::vector<std::string> kWords = {"view", "panel", "track.height", "colour", "zoom",
            "recent", "a &amp; b", "x &lt; y", "layout-3", "C:\\Projects\\Session"};
        return mRandom.Pick(kWords) + '.' + std::to_string(mRandom.Below(1000));
    }

    std::string Wide()
    {
        static const std::vector<std::string> kWords = {"Gr\xC3\xB6\xC3\x9F" "e", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
            "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "\xD0\x9C\xD0\xB8\xD0\xBA\xD1\x81",
            "caf\xC3\xA9 &amp; cr\xC3\xA8me", "\xE2\x80\xA6more", "Take 12"};
        return mRandom.Pick(kWords) + ' ' + mRandom.Pick(kWords);
    }

    Random& mRandom;
};

inline void AppendPlistList(std::string& ioOut, PlistValues& ioValues, int inLevels, int inFanout, int inIndent)
{
    AppendLine(ioOut, "<prop.list>", inIndent);
    for (int at = 0; at < inFanout; ++at)
    {
        AppendLine(ioOut, "<prop.pair>", inIndent + 1);
        AppendElement(ioOut, "key", (inLevels > 1 ? "group." : "value.") + std::to_string(at), inIndent + 2);
        if (inLevels > 1)
            AppendPlistList(ioOut, ioValues, inLevels - 1, inFanout, inIndent + 2);
        else
            ioValues.Append(ioOut, inIndent + 2);
        AppendLine(ioOut, "</prop.pair>", inIndent + 1);
    }
    AppendLine(ioOut, "</prop.list>", inIndent);
}

} // namespace detail

// The property list: inFanout^inLevels leaf values.
inline std::string MakePropertyList(int inLevels = 4, int inFanout = 10)
{
    using namespace detail;
    Random random(0x706c697374ull);
    PlistValues values(random);
    std::string out;
    AppendLine(out, "<?xml version='1.0'?>");
    AppendLine(out, "<prop.map version='4'>");
    AppendPlistList(out, values, inLevels, inFanout, 1);
    out += "</prop.map>";
    return out;
}

} // namespace benchsupport::inputs
