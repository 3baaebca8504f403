#pragma once

#include "PropListValue.h"

#include "ryncore/xml/XMLParser.h"

#include <optional>

namespace ryncore::proplist {

// Reads property-list XML into a list, storing each pair as soon as its value is
// complete, so that a failure leaves in the list what was read before it.
class PropListReader final : public xml::AbstractParseHandler
{
public:
    // inSource names the file read, for the errors; empty for a buffer.
    PropListReader(PropList& outList, const UTF16String& inSource) : mRoot(outList), mSource(inSource) {}

    void StartElement(const UTF16String& inName, const Attributes& inAttributes) override;
    void EndElement(const UTF16String& inName) override;
    void CharacterData(const UTF16String& inText) override;

private:
    enum class Tag { Map, List, Pair, Key, Scalar, Flag, Array, ArrayType, TypeMarker };
    enum class Kind { Signed, Unsigned, Float, Flag, UString, String };

    struct Open
    {
        Tag tag;
        UTF8String name;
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

    void StartInMap(const UTF8String& inName);
    void StartInPair(const UTF8String& inName, const Attributes& inAttributes);
    void StartInArray(const UTF8String& inName, const Attributes& inAttributes);
    void StartInArrayType(const UTF8String& inName, const Attributes& inAttributes);
    void StartValue(Kind inKind, const UTF8String& inName);
    void EndValue(Tag inTag);
    void EndPair();
    void Commit(detail::Value&& inValue);

    // The kind of a value element, or none when the name is no value's.
    std::optional<Kind> KindOf(const UTF8String& inName, const Attributes& inAttributes) const;
    detail::Value Parse(Kind inKind) const;
    // The text read as a number of type T, surrounding whitespace aside.
    template <class T>
    T Number(const char* inWhat) const;
    void Push(Tag inTag, const UTF8String& inName);
    Pair& CurrentPair();
    [[noreturn]] void FailPlacement(const UTF8String& inName) const;
    [[noreturn]] void Fail(const UTF8String& inReason) const;

    PropList& mRoot;
    UTF16String mSource;
    std::vector<Open> mOpen;
    std::vector<PropList*> mLists;
    std::vector<Pair> mPairs;
    std::optional<Array> mArray;
    Kind mKind = Kind::String; // of the scalar being read
    bool mFlag = false;        // of the flag being read
    UTF16String mText;
    bool mHasList = false;
};

} // namespace ryncore::proplist
