#include "PropListReader.h"

#include "ryncore/config/Error.h"
#include "ryncore/proplist/PropListXML.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>

namespace ryncore::proplist {

namespace {

constexpr const char* kInvalidFileKey =
    "$$$/ryn/proplist/Error/InvalidFile=The property list file ^1 is not valid: ^2.";
constexpr const char* kInvalidTextKey =
    "$$$/ryn/proplist/Error/InvalidText=The property list text is not valid: ^1.";

// Deeper lists are refused: copying, comparing, writing and destroying a list recurse
// once a level.
constexpr std::size_t kMaxListDepth = 512;

constexpr std::string_view kElementNames[] = {"prop.map", "prop.list", "prop.pair", "key", "int", "float",
    "ustring", "string", "true", "false", "array", "array.type"};

// What an error quotes of a text: its first characters.
constexpr std::size_t kShown = 40;

bool IsWhitespace(char inByte)
{
    return inByte == ' ' || inByte == '\t' || inByte == '\r' || inByte == '\n';
}

bool IsBlank(std::string_view inText)
{
    for (const char byte : inText)
        if (!IsWhitespace(byte))
            return false;
    return true;
}

std::string_view Trimmed(std::string_view inText)
{
    const auto first = std::find_if_not(inText.begin(), inText.end(), IsWhitespace);
    const auto last = std::find_if_not(inText.rbegin(), inText.rend(), IsWhitespace).base();
    return first < last ? inText.substr(static_cast<std::size_t>(first - inText.begin()),
                              static_cast<std::size_t>(last - first))
                        : std::string_view();
}

bool StartsCharacter(char inByte)
{
    return (static_cast<unsigned char>(inByte) & 0xC0) != 0x80;
}

// A text in quotes for an error, cut short after kShown UTF-16 units when longer.
UTF8String Quoted(std::string_view inText)
{
    // kShown + 1 characters are surely more than kShown units.
    std::size_t end = 0;
    for (std::size_t characters = 0; end < inText.size(); ++end)
        if (StartsCharacter(inText[end]) && characters++ == kShown + 1)
            break;
    UTF16String shown;
    utility::AppendUTF8to16(inText.substr(0, end), shown);
    const bool cut = shown.size() > kShown;
    shown.resize(std::min(shown.size(), kShown));
    return "'" + utility::UTF16to8(shown) + (cut ? "...'" : "'");
}

// The format's name of that spelling, or null when the format has no such element.
const char* ElementName(std::string_view inName)
{
    for (const std::string_view name : kElementNames)
        if (name.size() == inName.size() && name[0] == inName[0] && name == inName)
            return name.data();
    return nullptr;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

} // namespace

void PropListReader::StartElementUTF8(std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    EndLooseText();
    if (mOpen.empty())
    {
        if (inName != "prop.map")
            Fail("its root element is '" + UTF8String(inName) + "', not 'prop.map'");
        const std::optional<std::string_view> version = inAttributes.Find("version");
        if (!version || *version != "4")
            Fail("its version is " + (version ? Quoted(*version) : UTF8String("missing")) + ", not '4'");
        Push(Tag::Map, inName);
        return;
    }
    switch (mOpen.back().tag)
    {
        case Tag::Map: StartInMap(inName); return;
        case Tag::List:
            if (inName != "prop.pair")
                FailPlacement(inName);
            mPairs.emplace_back();
            Push(Tag::Pair, inName);
            return;
        case Tag::Pair: StartInPair(inName, inAttributes); return;
        case Tag::Array: StartInArray(inName, inAttributes); return;
        case Tag::ArrayType: StartInArrayType(inName, inAttributes); return;
        default: FailPlacement(inName);
    }
}

void PropListReader::EndElementUTF8(std::string_view)
{
    EndLooseText();
    // The parser has matched the end tag with its start tag.
    const Tag tag = mOpen.back().tag;
    mOpen.pop_back();
    switch (tag)
    {
        case Tag::Key:
            CurrentPair().key = mText;
            CurrentPair().hasKey = true;
            return;
        case Tag::Scalar:
        case Tag::Flag: EndValue(tag); return;
        case Tag::ArrayType:
            if (!mArray->kind)
                Fail("the array of '" + CurrentPair().key + "' names no item type");
            return;
        case Tag::Array:
            if (!mArray->kind)
                Fail("the array of '" + CurrentPair().key + "' has no 'array.type'");
            Commit(std::move(mArray->items));
            mArray.reset();
            return;
        case Tag::List: mLists.pop_back(); return;
        case Tag::Pair: EndPair(); return;
        default: return;
    }
}

void PropListReader::CharacterDataUTF8(std::string_view inText)
{
    const Tag tag = mOpen.back().tag;
    if (tag == Tag::Scalar && mKind == Kind::UString)
        utility::AppendUTF8to16(inText, mWideText);
    else if (tag == Tag::Key || tag == Tag::Scalar)
        mText.append(inText);
    else
        NoteLooseText(inText);
}

void PropListReader::NoteLooseText(std::string_view inText)
{
    static_assert(sizeof(mLooseText) == 4 * (kShown + 1), "room for the quoted characters and one more");
    mLooseBlank = mLooseBlank && IsBlank(inText);
    // Bounded by bytes too, for a parser that hands over broken UTF-8.
    const std::size_t room = sizeof(mLooseText) - mLooseBytes;
    std::size_t end = 0;
    for (; end < inText.size() && end < room; ++end)
        if (StartsCharacter(inText[end]) && ++mLooseCharacters > kShown + 1)
            break;
    std::memcpy(mLooseText + mLooseBytes, inText.data(), end);
    mLooseBytes += end;
}

void PropListReader::EndLooseText()
{
    if (mLooseBytes == 0)
        return;
    if (!mLooseBlank)
        Fail("the text " + Quoted(std::string_view(mLooseText, mLooseBytes)) + " cannot be inside '"
            + mOpen.back().name + "'");
    mLooseBytes = 0;
    mLooseCharacters = 0;
    mLooseBlank = true;
}

void PropListReader::StartInMap(std::string_view inName)
{
    if (inName != "prop.list" || mHasList)
        FailPlacement(inName);
    mHasList = true;
    mLists.push_back(&mRoot);
    Push(Tag::List, inName);
}

void PropListReader::StartInPair(std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    Pair& pair = CurrentPair();
    if (inName == "key")
    {
        if (pair.hasKey)
            Fail("the pair '" + pair.key + "' has a second key");
        mText.clear();
        Push(Tag::Key, inName);
        return;
    }
    if (!pair.hasKey)
        Fail("a pair has a value before its key");
    if (pair.hasValue)
        Fail("the pair '" + pair.key + "' has a second value");
    if (inName == "prop.list")
    {
        if (mLists.size() >= kMaxListDepth)
            Fail("its lists nest deeper than " + std::to_string(kMaxListDepth) + " levels");
        // Stored at once, so that what it holds so far stays when reading fails inside it.
        pair.hasValue = true;
        mLists.push_back(&mLists.back()->NewSubList(pair.key));
        Push(Tag::List, inName);
        return;
    }
    if (inName == "array")
    {
        mArray.emplace();
        Push(Tag::Array, inName);
        return;
    }
    const std::optional<Kind> kind = KindOf(inName, inAttributes);
    if (!kind)
        FailPlacement(inName);
    StartValue(*kind, inName);
}

void PropListReader::StartInArray(std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    const UTF8String& key = CurrentPair().key;
    if (inName == "array.type")
    {
        if (mArray->kind)
            Fail("the array of '" + key + "' has a second 'array.type'");
        Push(Tag::ArrayType, inName);
        return;
    }
    const std::optional<Kind> kind = KindOf(inName, inAttributes);
    if (!kind)
        FailPlacement(inName);
    if (!mArray->kind)
        Fail("the array of '" + key + "' has an item before its 'array.type'");
    if (*kind != *mArray->kind)
        Fail("the array of '" + key + "' has an item '" + UTF8String(inName) + "' of another type");
    StartValue(*kind, inName);
}

void PropListReader::StartInArrayType(std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    const std::optional<Kind> kind = KindOf(inName, inAttributes);
    if (!kind)
        FailPlacement(inName);
    if (mArray->kind)
        Fail("the array of '" + CurrentPair().key + "' names two item types");
    mArray->kind = kind;
    switch (*kind)
    {
        case Kind::Signed: mArray->items = std::vector<std::int32_t>(); break;
        case Kind::Unsigned: mArray->items = std::vector<std::uint32_t>(); break;
        case Kind::Float: mArray->items = std::vector<float>(); break;
        case Kind::Flag: mArray->items = std::vector<bool>(); break;
        case Kind::UString: mArray->items = std::vector<UTF16String>(); break;
        case Kind::String: mArray->items = std::vector<UTF8String>(); break;
    }
    Push(Tag::TypeMarker, inName);
}

void PropListReader::StartValue(Kind inKind, std::string_view inName)
{
    if (inKind == Kind::Flag)
    {
        mFlag = inName == "true";
        Push(Tag::Flag, inName);
        return;
    }
    mKind = inKind;
    mText.clear();
    mWideText.clear();
    Push(Tag::Scalar, inName);
}

void PropListReader::EndValue(Tag inTag)
{
    detail::Value value = inTag == Tag::Flag ? detail::Value(mFlag) : Parse(mKind);
    if (mOpen.back().tag != Tag::Array)
    {
        Commit(std::move(value));
        return;
    }
    std::visit(
        [&](auto& inItems) {
            using Items = std::decay_t<decltype(inItems)>;
            if constexpr (IsVector<Items>::value)
                inItems.push_back(std::get<typename Items::value_type>(std::move(value)));
        },
        mArray->items);
}

void PropListReader::EndPair()
{
    const Pair& pair = CurrentPair();
    if (!pair.hasKey)
        Fail("a pair has no key");
    if (!pair.hasValue)
        Fail("the pair '" + pair.key + "' has no value");
    mPairs.pop_back();
}

void PropListReader::Commit(detail::Value&& inValue)
{
    Pair& pair = CurrentPair();
    detail::PropListAccess::Store(*mLists.back(), pair.key, std::move(inValue));
    pair.hasValue = true;
}

std::optional<PropListReader::Kind> PropListReader::KindOf(std::string_view inName,
    const xml::XMLAttributes& inAttributes) const
{
    if (inName == "int")
    {
        const std::optional<std::string_view> type = inAttributes.Find("type");
        const std::optional<std::string_view> size = inAttributes.Find("size");
        if (!type || !size || *size != "32" || (*type != "signed" && *type != "unsigned"))
            Fail("an 'int' needs the type 'signed' or 'unsigned' and the size '32'");
        return *type == "signed" ? Kind::Signed : Kind::Unsigned;
    }
    if (inName == "float")
        return Kind::Float;
    if (inName == "ustring")
        return Kind::UString;
    if (inName == "string")
        return Kind::String;
    if (inName == "true" || inName == "false")
        return Kind::Flag;
    return std::nullopt;
}

// A text value takes the text read, so that no copy of it is ever made.
detail::Value PropListReader::Parse(Kind inKind)
{
    switch (inKind)
    {
        case Kind::UString: return std::move(mWideText);
        case Kind::String: return std::move(mText);
        case Kind::Signed: return Number<std::int32_t>("signed 32-bit integer");
        case Kind::Unsigned: return Number<std::uint32_t>("unsigned 32-bit integer");
        case Kind::Float: return Number<float>("float");
        case Kind::Flag: break;
    }
    return mFlag;
}

template <class T>
T PropListReader::Number(const char* inWhat) const
{
    const std::string_view text = Trimmed(mText);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        Fail("the value of '" + mPairs.back().key + "' is no " + inWhat + ": " + Quoted(mText));
    return value;
}

void PropListReader::Push(Tag inTag, std::string_view inName)
{
    mOpen.push_back({inTag, ElementName(inName)});
}

PropListReader::Pair& PropListReader::CurrentPair()
{
    return mPairs.back();
}

void PropListReader::FailPlacement(std::string_view inName) const
{
    if (ElementName(inName) == nullptr)
        Fail("'" + UTF8String(inName) + "' is no element of a property list");
    Fail("'" + UTF8String(inName) + "' cannot be inside '" + mOpen.back().name + "'");
}

void PropListReader::Fail(const UTF8String& inReason) const
{
    if (mSource.empty())
        config::ThrowError(1, kInvalidTextKey, utils::kPropListErrorNumber, utils::kInvalidPropList, false,
            inReason.c_str());
    config::ThrowError(1, kInvalidFileKey, utils::kPropListErrorNumber, utils::kInvalidPropList, false, mSource,
        inReason.c_str());
}

} // namespace ryncore::proplist
