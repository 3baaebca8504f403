#pragma once

#include "PropListValue.h"

#include "ryncore/xml/XMLParser.h"

#include <optional>
#include <string_view>

namespace ryncore::proplist {

// Reads property-list XML into a list, storing each pair as soon as its value is
// complete, so that a failure leaves in the list what was read before it. Works on the
// parser's UTF-8 views: only keys and values are copied, each once.
class PropListReader final : public xml::AbstractParseHandler
{
public:
    // inSource names the file read, for the errors; empty for a buffer.
    PropListReader(PropList& outList, const UTF16String& inSource) : mRoot(outList), mSource(inSource) {}

    void StartElementUTF8(std::string_view inName, const xml::XMLAttributes& inAttributes) override;
    void EndElementUTF8(std::string_view inName) override;
    void CharacterDataUTF8(std::string_view inText) override;

private:
    enum class Tag : unsigned char { Map, List, Pair, Key, Scalar, Flag, Array, ArrayType, TypeMarker };
    enum class Kind { Signed, Unsigned, Float, Flag, UString, String };
    // The format's elements, in the order of their names' table; None for any other name.
    enum class Element : unsigned char
    {
        Map, List, Pair, Key, Int, Float, UString, String, True, False, Array, ArrayType, None
    };

    struct Open
    {
        Tag tag;
        Element element;
    };

    struct Pair
    {
        UTF8String key;
        bool hasKey = false;
        bool hasValue = false;
    };

    struct Array
    {
        std::optional<Kind> kind;
        detail::Value items;
    };

    void StartRoot(std::string_view inName, const xml::XMLAttributes& inAttributes);
    void StartInMap(Element inElement, std::string_view inName);
    void StartInPair(Element inElement, std::string_view inName, const xml::XMLAttributes& inAttributes);
    void StartInArray(Element inElement, std::string_view inName, const xml::XMLAttributes& inAttributes);
    void StartInArrayType(Element inElement, std::string_view inName, const xml::XMLAttributes& inAttributes);
    void StartValue(Kind inKind, Element inElement);
    void EndValue(Tag inTag);
    void StartSubList(PropList& ioList);
    void EndList();
    void EndPair();
    void Commit(detail::Value&& inValue);
    // A run of text outside a key or value: kept only as far as an error quotes it.
    void NoteLooseText(std::string_view inText);
    // Out of line, so that the usual short piece is kept without saving registers.
    [[gnu::noinline]] void NoteLongLooseText(std::string_view inText);
    // Ends the run of text before a tag: text other than whitespace fails.
    void EndLooseText();
    [[noreturn]] void FailLooseText() const;

    // Which of the format's elements the name is.
    static Element Classify(std::string_view inName);
    // The kind of a value element, or none when the element is no value.
    std::optional<Kind> KindOf(Element inElement, const xml::XMLAttributes& inAttributes) const;
    Kind IntegerKind(const xml::XMLAttributes& inAttributes) const;
    detail::Value Parse(Kind inKind);
    // The text read as a number of type T, surrounding whitespace aside.
    template <class T>
    T Number(const char* inWhat) const;
    void Push(Tag inTag, Element inElement);
    Pair& CurrentPair();
    [[noreturn]] void FailPlacement(Element inElement, std::string_view inName) const;
    [[noreturn]] void Fail(const UTF8String& inReason) const;

    PropList& mRoot;
    UTF16String mSource;
    std::vector<Open> mOpen;
    std::vector<PropList*> mLists;
    // Per level of nesting, the size of the list that ended last there: room for the next
    // list at that level, whose siblings are usually alike.
    std::vector<std::size_t> mEndedListSizes;
    std::vector<Pair> mPairs;
    std::optional<Array> mArray;
    Kind mKind = Kind::String; // of the scalar being read
    bool mFlag = false;        // of the flag being read
    UTF8String mText; // of the value being read
    UTF16String mWideText; // of a "ustring" value, widened piece by piece
    // The start of the current run outside a key or value: room for as many characters
    // as an error quotes (40) and one more, of up to four bytes each.
    char mLooseText[4 * 41];
    std::size_t mLooseBytes = 0;
    bool mLooseBlank = true;
    bool mHasList = false;
};

} // namespace ryncore::proplist
