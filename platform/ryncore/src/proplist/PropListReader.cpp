#include "PropListReader.h"

#include "ryncore/config/Error.h"
#include "ryncore/proplist/PropListXML.h"

#include <algorithm>
#include <charconv>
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

constexpr const char* kElementNames[] = {"prop.map", "prop.list", "prop.pair", "key", "int", "float",
    "ustring", "string", "true", "false", "array", "array.type"};

bool IsWhitespace(char16_t inUnit)
{
    return inUnit == u' ' || inUnit == u'\t' || inUnit == u'\r' || inUnit == u'\n';
}

bool IsBlank(const UTF16String& inText)
{
    return std::all_of(inText.begin(), inText.end(), IsWhitespace);
}

UTF8String Trimmed(const UTF16String& inText)
{
    const auto first = std::find_if_not(inText.begin(), inText.end(), IsWhitespace);
    const auto last = std::find_if_not(inText.rbegin(), inText.rend(), IsWhitespace).base();
    return first < last ? utility::UTF16to8(UTF16String(first, last)) : UTF8String();
}

// A text in quotes for an error, cut short when long.
UTF8String Quoted(const UTF16String& inText)
{
    constexpr std::size_t kShown = 40;
    return "'" + utility::UTF16to8(inText.substr(0, kShown)) + (inText.size() > kShown ? "...'" : "'");
}

const UTF16String* FindAttribute(const xml::AbstractParseHandler::Attributes& inAttributes, const char16_t* inName)
{
    for (const auto& attribute : inAttributes)
        if (attribute.first == inName)
            return &attribute.second;
    return nullptr;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

} // namespace

void PropListReader::StartElement(const UTF16String& inName, const Attributes& inAttributes)
{
    const UTF8String name = utility::UTF16to8(inName);
    if (mOpen.empty())
    {
        if (name != "prop.map")
            Fail("its root element is '" + name + "', not 'prop.map'");
        const UTF16String* version = FindAttribute(inAttributes, u"version");
        if (version == nullptr || *version != u"4")
            Fail("its version is " + (version != nullptr ? Quoted(*version) : UTF8String("missing")) + ", not '4'");
        Push(Tag::Map, name);
        return;
    }
    switch (mOpen.back().tag)
    {
        case Tag::Map: StartInMap(name); return;
        case Tag::List:
            if (name != "prop.pair")
                FailPlacement(name);
            mPairs.emplace_back();
            Push(Tag::Pair, name);
            return;
        case Tag::Pair: StartInPair(name, inAttributes); return;
        case Tag::Array: StartInArray(name, inAttributes); return;
        case Tag::ArrayType: StartInArrayType(name, inAttributes); return;
        default: FailPlacement(name);
    }
}

void PropListReader::EndElement(const UTF16String&)
{
    // The parser has matched the end tag with its start tag.
    const Tag tag = mOpen.back().tag;
    mOpen.pop_back();
    switch (tag)
    {
        case Tag::Key:
            CurrentPair().key = utility::UTF16to8(mText);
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

void PropListReader::CharacterData(const UTF16String& inText)
{
    const Tag tag = mOpen.back().tag;
    if (tag == Tag::Key || tag == Tag::Scalar)
        mText += inText;
    else if (!IsBlank(inText))
        Fail("the text " + Quoted(inText) + " cannot be inside '" + mOpen.back().name + "'");
}

void PropListReader::StartInMap(const UTF8String& inName)
{
    if (inName != "prop.list" || mHasList)
        FailPlacement(inName);
    mHasList = true;
    mLists.push_back(&mRoot);
    Push(Tag::List, inName);
}

void PropListReader::StartInPair(const UTF8String& inName, const Attributes& inAttributes)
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

void PropListReader::StartInArray(const UTF8String& inName, const Attributes& inAttributes)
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
        Fail("the array of '" + key + "' has an item '" + inName + "' of another type");
    StartValue(*kind, inName);
}

void PropListReader::StartInArrayType(const UTF8String& inName, const Attributes& inAttributes)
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

void PropListReader::StartValue(Kind inKind, const UTF8String& inName)
{
    if (inKind == Kind::Flag)
    {
        mFlag = inName == "true";
        Push(Tag::Flag, inName);
        return;
    }
    mKind = inKind;
    mText.clear();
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

std::optional<PropListReader::Kind> PropListReader::KindOf(const UTF8String& inName, const Attributes& inAttributes) const
{
    if (inName == "int")
    {
        const UTF16String* type = FindAttribute(inAttributes, u"type");
        const UTF16String* size = FindAttribute(inAttributes, u"size");
        if (type == nullptr || size == nullptr || *size != u"32" || (*type != u"signed" && *type != u"unsigned"))
            Fail("an 'int' needs the type 'signed' or 'unsigned' and the size '32'");
        return *type == u"signed" ? Kind::Signed : Kind::Unsigned;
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

detail::Value PropListReader::Parse(Kind inKind) const
{
    switch (inKind)
    {
        case Kind::UString: return mText;
        case Kind::String: return utility::UTF16to8(mText);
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
    const UTF8String text = Trimmed(mText);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        Fail("the value of '" + mPairs.back().key + "' is no " + inWhat + ": " + Quoted(mText));
    return value;
}

void PropListReader::Push(Tag inTag, const UTF8String& inName)
{
    mOpen.push_back({inTag, inName});
}

PropListReader::Pair& PropListReader::CurrentPair()
{
    return mPairs.back();
}

void PropListReader::FailPlacement(const UTF8String& inName) const
{
    const bool known = std::find(std::begin(kElementNames), std::end(kElementNames), inName) != std::end(kElementNames);
    if (!known)
        Fail("'" + inName + "' is no element of a property list");
    Fail("'" + inName + "' cannot be inside '" + mOpen.back().name + "'");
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
