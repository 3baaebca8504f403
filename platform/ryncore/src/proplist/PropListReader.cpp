/*
 * Turns the parser's start tags, end tags and text into entries of a property list, as a state
 * machine whose state is mOpen, the stack of elements still open. A start tag is judged by the
 * innermost open element, which decides whether it may stand there; an end tag pops that element
 * and completes a key, value, array, list or pair. A finished value goes through Commit into the
 * innermost list of mLists, under the key of the innermost pair of mPairs. Whatever breaks the
 * format ends in Fail, which throws, so the steps after a check may rely on it.
 */
#include "PropListReader.h"

#include "ryncore/config/Error.h"
#include "ryncore/proplist/PropListXML.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace ryncore::proplist {

namespace {

// Here ^1 is the file and ^2 the reason; the message for a text without a file has the reason as
// its ^1. Fail passes its arguments in this order.
constexpr const char* kInvalidFileKey =
    "$$$/ryn/proplist/Error/InvalidFile=The property list file ^1 is not valid: ^2.";
constexpr const char* kInvalidTextKey =
    "$$$/ryn/proplist/Error/InvalidText=The property list text is not valid: ^1.";

// Deeper lists are refused: copying, comparing, writing and destroying a list recurse
// once a level.
constexpr std::size_t kMaxListDepth = 512;

// At most this much room is made in a nested list before its entries come, so that a
// wrong guess costs little.
constexpr std::size_t kMaxRoomGuess = 64;

// Indexed by the value of Element, so the two must keep one order: Element::Int is 4 and finds
// "int" here. None comes last and has no name, so it must not be pushed on mOpen, whose elements
// index this table in errors.
constexpr const char* kElementNames[] = {"prop.map", "prop.list", "prop.pair", "key", "int", "float", "ustring",
    "string", "true", "false", "array", "array.type"};

// What an error quotes of a text: its first characters.
constexpr std::size_t kShown = 40;

bool IsWhitespace(char inByte)
{
    // One bit for each whitespace byte, at the position of its code: tab sets bit 9, space bit 32.
    constexpr std::uint64_t kWhitespace = 1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\n';
    const auto byte = static_cast<unsigned char>(inByte);
    // The range test must come first: shifting a 64-bit value by 64 or more is undefined, and byte
    // can be as large as 255.
    return byte <= ' ' && ((kWhitespace >> byte) & 1) != 0;
}

// The text between tags comes in short pieces (a line end, an indentation), read here a
// word at a time.

template <class Word>
Word Load(const char* inBytes)
{
    // memcpy reads from any address, while reading through a cast pointer would need one aligned
    // for Word.
    Word word;
    std::memcpy(&word, inBytes, sizeof word);
    return word;
}

template <class Word>
void Store(char* outBytes, Word inWord)
{
    std::memcpy(outBytes, &inWord, sizeof inWord);
}

// Multiplied by a character, this repeats it in all eight bytes: times tab (0x09) it gives
// 0x0909090909090909.
constexpr std::uint64_t kOnes = 0x0101010101010101u;

// Whether all eight bytes are whitespace, each compared with the four at once.
[[gnu::noinline]] bool IsMixedBlankWord(std::uint64_t inWord)
{
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
    // The high bit set in every byte that is zero, and in no other.
    const auto zeroBytes = [](std::uint64_t inBytes) { return ~(((inBytes & kLow) + kLow) | inBytes | kLow); };
    // The XOR makes zero of each byte that equals the character. For a space, 0x20 ^ 0x20 is 0,
    // plus 0x7F is 0x7F, and the complement leaves 0x80. For an 'a' it is 0x41, whose sum 0xC0 has
    // the high bit already, so nothing is left. The mask keeps each sum at 0xFE or less, so no
    // byte carries into the next.
    const std::uint64_t matches = zeroBytes(inWord ^ (kOnes * ' ')) | zeroBytes(inWord ^ (kOnes * '\t'))
        | zeroBytes(inWord ^ (kOnes * '\n')) | zeroBytes(inWord ^ (kOnes * '\r'));
    // All eight high bits are set only when each byte matched one of the four characters.
    return matches == ~kLow;
}

// The usual word, of tabs or of spaces alone, is told first, in line.
[[gnu::always_inline]] inline bool IsBlankWord(std::uint64_t inWord)
{
    return inWord == kOnes * '\t' || inWord == kOnes * ' ' || IsMixedBlankWord(inWord);
}

// Takes eight bytes at a time, then the last seven or fewer singly. An empty text counts as blank.
bool IsBlank(std::string_view inText)
{
    std::size_t at = 0;
    for (; at + 8 <= inText.size(); at += 8)
        if (!IsBlankWord(Load<std::uint64_t>(inText.data() + at)))
            return false;
    for (; at < inText.size(); ++at)
        if (!IsWhitespace(inText[at]))
            return false;
    return true;
}

// Copies a piece of 1 to 16 bytes in at most two moves, which may overlap, and answers
// whether it is all whitespace.
bool KeepShortPiece(char* outBytes, const char* inBytes, std::size_t inSize)
{
    // Of 10 bytes the head covers 0 to 7 and the tail 2 to 9, so nothing outside the piece is read
    // or written; bytes in both are merely tested twice. The size must not be zero, or the last
    // branch would read before the piece.
    if (inSize >= 8)
    {
        const auto head = Load<std::uint64_t>(inBytes);
        const auto tail = Load<std::uint64_t>(inBytes + inSize - 8);
        Store(outBytes, head);
        Store(outBytes + inSize - 8, tail);
        return IsBlankWord(head) && IsBlankWord(tail);
    }
    if (inSize >= 4)
    {
        const auto head = Load<std::uint32_t>(inBytes);
        const auto tail = Load<std::uint32_t>(inBytes + inSize - 4);
        Store(outBytes, head);
        Store(outBytes + inSize - 4, tail);
        // Both halves together fill one word, so the eight-byte test serves here too. Every byte
        // is judged alike, so their order in the word does not matter.
        return IsBlankWord(head | std::uint64_t{tail} << 32);
    }
    // The first, middle and last bytes are all of one to three.
    const char first = inBytes[0];
    // Of three bytes this is index 1, of two it is the last byte again, and of one all three are
    // index 0.
    const char middle = inBytes[inSize / 2];
    const char last = inBytes[inSize - 1];
    outBytes[0] = first;
    outBytes[inSize / 2] = middle;
    outBytes[inSize - 1] = last;
    return IsWhitespace(first) && IsWhitespace(middle) && IsWhitespace(last);
}

std::string_view Trimmed(std::string_view inText)
{
    const auto first = std::find_if_not(inText.begin(), inText.end(), IsWhitespace);
    const auto last = std::find_if_not(inText.rbegin(), inText.rend(), IsWhitespace).base();
    // In a text of whitespace alone the forward search stops at the end and the backward one at
    // the beginning, so first is not before last and the result is empty.
    return first < last ? inText.substr(static_cast<std::size_t>(first - inText.begin()),
                              static_cast<std::size_t>(last - first))
                        : std::string_view();
}

bool StartsCharacter(char inByte)
{
    // UTF-8 continuation bytes have 10 as their top two bits: of the two bytes C3 A9, only C3
    // starts a character.
    return (static_cast<unsigned char>(inByte) & 0xC0) != 0x80;
}

// A text in quotes for an error, cut short after kShown UTF-16 units when longer.
UTF8String Quoted(std::string_view inText)
{
    // kShown + 1 characters are surely more than kShown units.
    std::size_t end = 0;
    // Stops at the first byte of the 42nd character, so at most 41 whole characters are widened
    // however long the text is.
    for (std::size_t characters = 0; end < inText.size(); ++end)
        if (StartsCharacter(inText[end]) && characters++ == kShown + 1)
            break;
    UTF16String shown;
    utility::AppendUTF8to16(inText.substr(0, end), shown);
    // Of 42 letters 41 are widened, which is more than 40, so 40 are shown and dots follow. A text
    // of exactly 40 letters is shown whole.
    const bool cut = shown.size() > kShown;
    shown.resize(std::min(shown.size(), kShown));
    return "'" + utility::UTF16to8(shown) + (cut ? "...'" : "'");
}

// Whether the null-terminated text is the spelling, read no further than its terminator.
template <std::size_t N>
bool Spelled(const char* inText, const char (&inSpelling)[N])
{
    // N counts the terminator, so "types" is not taken for "type". A shorter text differs at its
    // own terminator, which ends the loop before anything beyond it is read.
    for (std::size_t i = 0; i < N; ++i)
        if (inText[i] != inSpelling[i])
            return false;
    return true;
}

// Tells the array alternatives of detail::Value from the others at compile time, for the visitor
// in EndValue.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

} // namespace

// Told apart by length and a byte or two before the one comparison that confirms it.
PropListReader::Element PropListReader::Classify(std::string_view inName)
{
    // Names of equal length are split by a byte in which they differ: "prop.pair" and "prop.list"
    // at index 5, "float" and "false" at index 1. The full comparison is still needed, as an
    // unknown name can share that length and byte.
    switch (inName.size())
    {
        case 3:
            if (inName[0] == 'k')
                return xml::IsName(inName, "key") ? Element::Key : Element::None;
            return xml::IsName(inName, "int") ? Element::Int : Element::None;
        case 4: return xml::IsName(inName, "true") ? Element::True : Element::None;
        case 5:
            switch (inName[0])
            {
                case 'f':
                    if (inName[1] == 'l')
                        return xml::IsName(inName, "float") ? Element::Float : Element::None;
                    return xml::IsName(inName, "false") ? Element::False : Element::None;
                case 'a': return xml::IsName(inName, "array") ? Element::Array : Element::None;
                default: return Element::None;
            }
        case 6: return xml::IsName(inName, "string") ? Element::String : Element::None;
        case 7: return xml::IsName(inName, "ustring") ? Element::UString : Element::None;
        case 8: return xml::IsName(inName, "prop.map") ? Element::Map : Element::None;
        case 9:
            if (inName[5] == 'p')
                return xml::IsName(inName, "prop.pair") ? Element::Pair : Element::None;
            return xml::IsName(inName, "prop.list") ? Element::List : Element::None;
        case 10: return xml::IsName(inName, "array.type") ? Element::ArrayType : Element::None;
        default: return Element::None;
    }
}

void PropListReader::StartElementUTF8(std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    // Must run before the new element is pushed: an error about the text names mOpen.back() as the
    // element that holds it.
    EndLooseText();
    if (mOpen.empty())
    {
        StartRoot(inName, inAttributes);
        return;
    }
    const Element element = Classify(inName);
    switch (mOpen.back().tag)
    {
        case Tag::Map: StartInMap(element, inName); return;
        case Tag::List:
            if (element != Element::Pair)
                FailPlacement(element, inName);
            // Each open pair has a record of its own, so the pairs of a nested list leave the key
            // and flags of the pair around them untouched.
            mPairs.emplace_back();
            Push(Tag::Pair, element);
            return;
        case Tag::Pair: StartInPair(element, inName, inAttributes); return;
        case Tag::Array: StartInArray(element, inName, inAttributes); return;
        case Tag::ArrayType: StartInArrayType(element, inName, inAttributes); return;
        // Keys, scalars, flags and type markers hold no elements.
        default: FailPlacement(element, inName);
    }
}

void PropListReader::EndElementUTF8(std::string_view)
{
    EndLooseText();
    // The parser has matched the end tag with its start tag.
    const Tag tag = mOpen.back().tag;
    // Popped after EndLooseText, which needs the ending element on the stack, and before EndValue,
    // which looks at mOpen.back() for what encloses the value.
    mOpen.pop_back();
    switch (tag)
    {
        // Set at the end tag and not when text arrives, so that an empty key still counts as a
        // key.
        case Tag::Key: CurrentPair().hasKey = true; return;
        case Tag::Scalar:
        case Tag::Flag: EndValue(tag); return;
        case Tag::ArrayType:
            if (!mArray->kind)
                Fail("the array of '" + CurrentPair().key + "' names no item type");
            return;
        case Tag::Array:
            if (!mArray->kind)
                Fail("the array of '" + CurrentPair().key + "' has no 'array.type'");
            // The items are moved out before the array is dropped. One mArray is enough, since
            // KindOf answers none for an array inside an array and the reader refuses it.
            Commit(std::move(mArray->items));
            mArray.reset();
            return;
        case Tag::List: EndList(); return;
        case Tag::Pair: EndPair(); return;
        default: return;
    }
}

void PropListReader::CharacterDataUTF8(std::string_view inText)
{
    switch (mOpen.back().tag)
    {
        case Tag::Scalar:
            // The text of one value may come in several calls, so each piece is appended to what
            // StartValue left empty.
            if (mKind == Kind::UString)
                utility::AppendUTF8to16(inText, mWideText);
            else
                mText.append(inText);
            return;
        // A pair's key is read in place: its pair holds no other key.
        case Tag::Key: CurrentPair().key.append(inText); return;
        default: NoteLooseText(inText);
    }
}

void PropListReader::NoteLooseText(std::string_view inText)
{
    static_assert(sizeof(mLooseText) == 4 * (kShown + 1), "room for the quoted characters and one more");
    // Whatever the characters, this many bytes hold all that an error quotes, even of
    // broken UTF-8; Quoted cuts it to its characters.
    const std::size_t room = sizeof(mLooseText) - mLooseBytes;
    // KeepShortPiece answers for its own piece alone, so it is used only while the run is blank so
    // far. Otherwise a blank piece after a letter would set mLooseBlank back to true and the
    // letter would pass.
    if (mLooseBlank && !inText.empty() && inText.size() <= 16 && room >= 16)
    {
        mLooseBlank = KeepShortPiece(mLooseText + mLooseBytes, inText.data(), inText.size());
        mLooseBytes += inText.size();
        return;
    }
    NoteLongLooseText(inText);
}

void PropListReader::NoteLongLooseText(std::string_view inText)
{
    // Tests the whole piece even when the buffer is full: after 164 spaces a letter is no longer
    // kept, but it still makes the run fail.
    mLooseBlank = mLooseBlank && IsBlank(inText);
    const std::size_t kept = std::min(inText.size(), sizeof(mLooseText) - mLooseBytes);
    std::memcpy(mLooseText + mLooseBytes, inText.data(), kept);
    mLooseBytes += kept;
}

void PropListReader::EndLooseText()
{
    if (mLooseBytes == 0)
        return;
    if (!mLooseBlank)
        FailLooseText();
    // mLooseBlank needs no reset, because it is still true whenever this line is reached.
    mLooseBytes = 0;
}

void PropListReader::FailLooseText() const
{
    Fail("the text " + Quoted(std::string_view(mLooseText, mLooseBytes)) + " cannot be inside '"
        + kElementNames[static_cast<int>(mOpen.back().element)] + "'");
}

void PropListReader::StartRoot(std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    // Nothing is open yet, so FailPlacement, which names the enclosing element, cannot be used
    // here.
    if (inName != "prop.map")
        Fail("its root element is '" + UTF8String(inName) + "', not 'prop.map'");
    const std::optional<std::string_view> version = inAttributes.Find("version");
    if (!version || *version != "4")
        Fail("its version is " + (version ? Quoted(*version) : UTF8String("missing")) + ", not '4'");
    Push(Tag::Map, Element::Map);
}

void PropListReader::StartInMap(Element inElement, std::string_view inName)
{
    if (inElement != Element::List || mHasList)
        FailPlacement(inElement, inName);
    // Nothing clears this again, so the root takes one list and a reader serves one document.
    mHasList = true;
    mLists.push_back(&mRoot);
    Push(Tag::List, inElement);
}

void PropListReader::StartInPair(Element inElement, std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    Pair& pair = CurrentPair();
    if (inElement == Element::Key)
    {
        if (pair.hasKey)
            Fail("the pair '" + pair.key + "' has a second key");
        Push(Tag::Key, inElement);
        return;
    }
    // The key has to come first because a nested list is stored under it at its start tag, and the
    // later errors quote it.
    if (!pair.hasKey)
        Fail("a pair has a value before its key");
    if (pair.hasValue)
        Fail("the pair '" + pair.key + "' has a second value");
    if (inElement == Element::List)
    {
        // The root list counts as a level: with 511 lists open one more may start, with 512 open
        // it is refused.
        if (mLists.size() >= kMaxListDepth)
            Fail("its lists nest deeper than " + std::to_string(kMaxListDepth) + " levels");
        // Stored at once, so that what it holds so far stays when reading fails inside it.
        pair.hasValue = true;
        // mLists keeps a plain pointer to the new list. While that list is open the lists around
        // it gain no entries, since Commit and this step add to the innermost list only.
        StartSubList(mLists.back()->NewSubList(pair.key));
        Push(Tag::List, inElement);
        return;
    }
    if (inElement == Element::Array)
    {
        // Unlike a nested list, an array is stored at its end tag, so one that fails halfway
        // leaves nothing in the list. hasValue stays false until Commit.
        mArray.emplace();
        Push(Tag::Array, inElement);
        return;
    }
    const std::optional<Kind> kind = KindOf(inElement, inAttributes);
    if (!kind)
        FailPlacement(inElement, inName);
    StartValue(*kind, inElement);
}

void PropListReader::StartInArray(Element inElement, std::string_view inName, const xml::XMLAttributes& inAttributes)
{
    const UTF8String& key = CurrentPair().key;
    if (inElement == Element::ArrayType)
    {
        if (mArray->kind)
            Fail("the array of '" + key + "' has a second 'array.type'");
        Push(Tag::ArrayType, inElement);
        return;
    }
    const std::optional<Kind> kind = KindOf(inElement, inAttributes);
    if (!kind)
        FailPlacement(inElement, inName);
    if (!mArray->kind)
        Fail("the array of '" + key + "' has an item before its 'array.type'");
    // Signed and unsigned integers are different kinds, so an unsigned 'int' is refused in an
    // array of signed ones although the element name is the same.
    if (*kind != *mArray->kind)
        Fail("the array of '" + key + "' has an item '" + UTF8String(inName) + "' of another type");
    StartValue(*kind, inElement);
}

void PropListReader::StartInArrayType(Element inElement, std::string_view inName,
    const xml::XMLAttributes& inAttributes)
{
    const std::optional<Kind> kind = KindOf(inElement, inAttributes);
    if (!kind)
        FailPlacement(inElement, inName);
    if (mArray->kind)
        Fail("the array of '" + CurrentPair().key + "' names two item types");
    mArray->kind = kind;
    // Picks the vector whose item type belongs to the kind. EndValue depends on this match, as
    // std::get throws for any other alternative. It happens before the first item, so an empty
    // array has its type too.
    switch (*kind)
    {
        case Kind::Signed: mArray->items = std::vector<std::int32_t>(); break;
        case Kind::Unsigned: mArray->items = std::vector<std::uint32_t>(); break;
        case Kind::Float: mArray->items = std::vector<float>(); break;
        case Kind::Flag: mArray->items = std::vector<bool>(); break;
        case Kind::UString: mArray->items = std::vector<UTF16String>(); break;
        case Kind::String: mArray->items = std::vector<UTF8String>(); break;
    }
    Push(Tag::TypeMarker, inElement);
}

void PropListReader::StartValue(Kind inKind, Element inElement)
{
    // A flag's value lies in its element name, so it is known at once; only whitespace may stand
    // inside the element.
    if (inKind == Kind::Flag)
    {
        mFlag = inElement == Element::True;
        Push(Tag::Flag, inElement);
        return;
    }
    mKind = inKind;
    // Needed before each value: a number leaves its text behind, and a text that Parse moved out
    // leaves its buffer in an unspecified state.
    mText.clear();
    mWideText.clear();
    Push(Tag::Scalar, inElement);
}

void PropListReader::EndValue(Tag inTag)
{
    detail::Value value = inTag == Tag::Flag ? detail::Value(mFlag) : Parse(mKind);
    // The value's own element is popped already, so this is what encloses it, an array or a pair.
    if (mOpen.back().tag != Tag::Array)
    {
        Commit(std::move(value));
        return;
    }
    // Finds the vector that StartInArrayType chose and appends to it. The value has that vector's
    // item type, because StartInArray lets only items of the array's kind start.
    std::visit(
        [&](auto& inItems) {
            using Items = std::decay_t<decltype(inItems)>;
            if constexpr (IsVector<Items>::value)
                inItems.push_back(std::get<typename Items::value_type>(std::move(value)));
        },
        mArray->items);
}

void PropListReader::StartSubList(PropList& ioList)
{
    // The number of lists open around the new one is its level, with the root at 0; EndList finds
    // the same index while the list is still counted. If the last list here held 200 entries, room
    // is made for 64; if it held 3, for 3.
    const std::size_t level = mLists.size();
    if (level < mEndedListSizes.size())
        detail::PropListAccess::Reserve(ioList, std::min(mEndedListSizes[level], kMaxRoomGuess));
    mLists.push_back(&ioList);
}

void PropListReader::EndList()
{
    const std::size_t level = mLists.size() - 1;
    // Inner lists end first, so several levels may be added at once: a first list ending at level
    // 2 makes three places, and the lower two stay 0 until lists end there.
    if (level >= mEndedListSizes.size())
        mEndedListSizes.resize(level + 1);
    mEndedListSizes[level] = mLists.back()->Size();
    mLists.pop_back();
}

void PropListReader::EndPair()
{
    const Pair& pair = CurrentPair();
    if (!pair.hasKey)
        Fail("a pair has no key");
    if (!pair.hasValue)
        Fail("the pair '" + pair.key + "' has no value");
    // Comes last, because pair refers to the record destroyed here. The pair around the list, if
    // there is one, is then current again.
    mPairs.pop_back();
}

void PropListReader::Commit(detail::Value&& inValue)
{
    Pair& pair = CurrentPair();
    detail::PropListAccess::Store(*mLists.back(), pair.key, std::move(inValue));
    pair.hasValue = true;
}

std::optional<PropListReader::Kind> PropListReader::KindOf(Element inElement,
    const xml::XMLAttributes& inAttributes) const
{
    // None also covers elements that the format knows but that are no single value, such as a list
    // or an array; the callers report these as misplaced. An integer with wrong attributes fails
    // at once in IntegerKind.
    switch (inElement)
    {
        case Element::Int: return IntegerKind(inAttributes);
        case Element::Float: return Kind::Float;
        case Element::UString: return Kind::UString;
        case Element::String: return Kind::String;
        case Element::True:
        case Element::False: return Kind::Flag;
        default: return std::nullopt;
    }
}

PropListReader::Kind PropListReader::IntegerKind(const xml::XMLAttributes& inAttributes) const
{
    // One pass over the attributes, each name read only as far as it differs; the first
    // of a name counts.
    const char* type = nullptr;
    const char* size = nullptr;
    for (std::size_t i = 0, count = inAttributes.Size(); i < count; ++i)
    {
        const char* name = inAttributes.Name(i).data();
        if (type == nullptr && Spelled(name, "type"))
            type = inAttributes.Value(i).data();
        else if (size == nullptr && Spelled(name, "size"))
            size = inAttributes.Value(i).data();
    }
    const bool isSigned = type != nullptr && Spelled(type, "signed");
    // An absent attribute leaves its pointer null, so each is tested before Spelled reads through
    // it.
    if (size == nullptr || !Spelled(size, "32") || (!isSigned && (type == nullptr || !Spelled(type, "unsigned"))))
        Fail("an 'int' needs the type 'signed' or 'unsigned' and the size '32'");
    return isSigned ? Kind::Signed : Kind::Unsigned;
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
    // from_chars skips no whitespace, hence the trimming, and it stops at the first character that
    // does not fit, hence the check of the end: "12x" gives 12 but stops at the x and fails.
    // "4294967295" is read as unsigned but is out of range as signed, and "-1" is no unsigned
    // number.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        Fail("the value of '" + mPairs.back().key + "' is no " + inWhat + ": " + Quoted(mText));
    return value;
}

void PropListReader::Push(Tag inTag, Element inElement)
{
    mOpen.push_back({inTag, inElement});
}

PropListReader::Pair& PropListReader::CurrentPair()
{
    return mPairs.back();
}

void PropListReader::FailPlacement(Element inElement, std::string_view inName) const
{
    if (inElement == Element::None)
        Fail("'" + UTF8String(inName) + "' is no element of a property list");
    Fail("'" + UTF8String(inName) + "' cannot be inside '" + kElementNames[static_cast<int>(mOpen.back().element)]
        + "'");
}

// Callers depend on this not returning: after a failed check they use an optional or mArray
// without testing it again.
void PropListReader::Fail(const UTF8String& inReason) const
{
    if (mSource.empty())
        config::ThrowError(1, kInvalidTextKey, utils::kPropListErrorNumber, utils::kInvalidPropList, false,
            inReason.c_str());
    config::ThrowError(1, kInvalidFileKey, utils::kPropListErrorNumber, utils::kInvalidPropList, false, mSource,
        inReason.c_str());
}

} // namespace ryncore::proplist
