/*
 * Checks how a document type stores its file extensions and how it calls its creator.
 */
#include "DocumentTestTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zyl::document::DocumentTypeInfo;

std::vector<ryncore::UTF16String> Extensions(const DocumentTypeInfo& inType)
{
    return {inType.ExtensionBegin(), inType.ExtensionEnd()};
}

TEST(DocumentTypeInfo, ExtensionsKeepTheirOrderAndDuplicatesAndLoseOnlyTheFirstExactMatch)
{
    const auto type = doctest::MakeType(u"text", {u"txt", u"TXT", u"log", u"txt"});

    // Matching is case-sensitive: "Txt" equals neither "txt" nor "TXT", so nothing goes.
    type->ExtensionRemove(u"Txt");
    EXPECT_EQ(Extensions(*type), (std::vector<ryncore::UTF16String>{u"txt", u"TXT", u"log", u"txt"}));
    // "txt" stands at positions 0 and 3; only the one at 0 is removed.
    type->ExtensionRemove(u"txt");
    EXPECT_EQ(Extensions(*type), (std::vector<ryncore::UTF16String>{u"TXT", u"log", u"txt"}));
}

TEST(DocumentTypeInfo, TheCreatorIsGivenTheTypeItself)
{
    const DocumentTypeInfo* given = nullptr;
    const zyl::document::DocumentTypeInfoPtr type(new DocumentTypeInfo(
        [&given](const DocumentTypeInfo& inType) -> zyl::document::DocumentInterface* {
            given = &inType;
            return new doctest::MadeDocument(inType.GetUniqueID());
        },
        u"text", u"Plain text"));

    // The creator returns a plain new object, so the unique_ptr must delete it.
    const std::unique_ptr<zyl::document::DocumentInterface> document(type->CreateDocument());
    ASSERT_NE(document, nullptr);
    // Compares addresses, so handing the creator a copy of the type would fail.
    EXPECT_EQ(given, type.get());
    EXPECT_EQ(type->GetDescription(), u"Plain text");
}

} // namespace
