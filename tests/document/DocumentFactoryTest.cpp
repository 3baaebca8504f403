#include "DocumentTestTypes.h"

#include "zyl/document/DocumentFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using doctest::MadeDocument;
using doctest::MakeType;
using zyl::document::DocumentFactory;
using zyl::document::DocumentTypeInfoPtr;

// The id of the type that opens the extension, empty when none does.
ryncore::UTF16String TypeFor(DocumentFactory& ioFactory, const ryncore::UTF16String& inExtension)
{
    const std::unique_ptr<zyl::document::DocumentInterface> document(
        ioFactory.CreateDocumentForExtension(inExtension));
    const bool found = ioFactory.HasTypeInfoForExtension(inExtension);
    EXPECT_EQ(found, document != nullptr) << "for " << ryncore::utility::UTF16to8(inExtension);
    return document != nullptr ? static_cast<MadeDocument&>(*document).TypeID() : ryncore::UTF16String();
}

std::vector<DocumentTypeInfoPtr> Registered(const DocumentFactory& inFactory)
{
    return {inFactory.TypeInfoBegin(), inFactory.TypeInfoEnd()};
}

class DocumentFactoryTest : public ::testing::Test
{
protected:
    DocumentTypeInfoPtr mText = MakeType(u"text", {u"txt", u"Log"});
    DocumentTypeInfoPtr mNotes = MakeType(u"notes", {u"txt", u"md"});
    DocumentFactory mFactory;
};

TEST_F(DocumentFactoryTest, ExtensionsAreFoundWithOrWithoutTheirDotInAnyCaseAndTheFirstTypeWins)
{
    mFactory.RegisterDocumentType(mText);
    mFactory.RegisterDocumentType(mNotes);

    const struct
    {
        const char16_t* extension;
        const char16_t* type;
    } cases[] = {
        {u"txt", u"text"}, {u".txt", u"text"}, {u"TXT", u"text"}, {u".tXt", u"text"},
        {u"log", u"text"}, {u"LOG", u"text"}, {u"md", u"notes"}, {u".MD", u"notes"},
        {u"..txt", u""}, {u"txt.", u""}, {u"doc", u""}, {u"", u""}, {u".", u""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TypeFor(mFactory, test.extension), test.type) << ryncore::utility::UTF16to8(test.extension);
    EXPECT_EQ(Registered(mFactory), (std::vector<DocumentTypeInfoPtr>{mText, mNotes}));
}

// As Windows file names: case folds beyond A to Z too.
TEST_F(DocumentFactoryTest, ExtensionsBeyondASCIIAreFoundInAnyCase)
{
    mFactory.RegisterDocumentType(MakeType(u"summer", {u"\u00C9t\u00E9"}));
    for (const char16_t* extension : {u"\u00E9t\u00E9", u".\u00C9T\u00C9", u"\u00C9t\u00E9"})
        EXPECT_EQ(TypeFor(mFactory, extension), u"summer") << ryncore::utility::UTF16to8(extension);
    EXPECT_EQ(TypeFor(mFactory, u"ete"), u"");
}

TEST_F(DocumentFactoryTest, UnregisteringTheFirstTypeLeavesItsExtensionsToNobody)
{
    mFactory.RegisterDocumentType(mText);
    mFactory.RegisterDocumentType(mNotes);

    mFactory.UnregisterDocumentType(mText);
    EXPECT_EQ(TypeFor(mFactory, u"txt"), u"");
    EXPECT_EQ(TypeFor(mFactory, u"log"), u"");
    EXPECT_EQ(TypeFor(mFactory, u"md"), u"notes");
    EXPECT_EQ(Registered(mFactory), std::vector<DocumentTypeInfoPtr>{mNotes});
}

TEST_F(DocumentFactoryTest, UnregisteringALaterTypeKeepsTheExtensionsOfTheFirst)
{
    mFactory.RegisterDocumentType(mText);
    mFactory.RegisterDocumentType(mNotes);

    mFactory.UnregisterDocumentType(mNotes);
    EXPECT_EQ(TypeFor(mFactory, u"txt"), u"text");
    EXPECT_EQ(TypeFor(mFactory, u"md"), u"");
    EXPECT_EQ(Registered(mFactory), std::vector<DocumentTypeInfoPtr>{mText});
}

TEST_F(DocumentFactoryTest, AnExtensionRegisteredWithItsDotIsNeverFound)
{
    mFactory.RegisterDocumentType(MakeType(u"dotted", {u".txt"}));
    EXPECT_EQ(TypeFor(mFactory, u".txt"), u"");
    EXPECT_EQ(TypeFor(mFactory, u"txt"), u"");
}

TEST_F(DocumentFactoryTest, ATypeRegisteredTwiceIsListedTwiceAndOneUnregistrationTakesAllItsExtensions)
{
    mFactory.RegisterDocumentType(mText);
    mFactory.RegisterDocumentType(mNotes);
    mFactory.RegisterDocumentType(mText);
    EXPECT_EQ(Registered(mFactory), (std::vector<DocumentTypeInfoPtr>{mText, mNotes, mText}));

    mFactory.UnregisterDocumentType(mText);
    EXPECT_EQ(Registered(mFactory), (std::vector<DocumentTypeInfoPtr>{mNotes, mText}));
    EXPECT_EQ(TypeFor(mFactory, u"txt"), u"");
    EXPECT_EQ(TypeFor(mFactory, u"log"), u"");
}

// The caller's pointer may be the factory's own entry, which the change moves or drops.
TEST_F(DocumentFactoryTest, ATypeCanBeRegisteredAndUnregisteredThroughTheFactorysOwnEntry)
{
    mFactory.RegisterDocumentType(MakeType(u"only", {u"one"}));
    mFactory.RegisterDocumentType(*mFactory.TypeInfoBegin());
    EXPECT_EQ(Registered(mFactory).size(), 2u);

    mFactory.UnregisterDocumentType(*mFactory.TypeInfoBegin());
    mFactory.UnregisterDocumentType(*mFactory.TypeInfoBegin());
    EXPECT_TRUE(Registered(mFactory).empty());
    EXPECT_EQ(TypeFor(mFactory, u"one"), u"");
}

TEST_F(DocumentFactoryTest, NullTypesAndTypesWithoutCreatorMakeNothing)
{
    mFactory.RegisterDocumentType(nullptr);
    mFactory.UnregisterDocumentType(nullptr);
    EXPECT_TRUE(Registered(mFactory).empty());
    EXPECT_EQ(mFactory.CreateDocumentForTypeInfo(nullptr), nullptr);

    DocumentTypeInfoPtr empty(new zyl::document::DocumentTypeInfo({}, u"empty", u"Nothing"));
    empty->ExtensionPushBack(u"nil");
    mFactory.RegisterDocumentType(empty);
    EXPECT_TRUE(mFactory.HasTypeInfoForExtension(u"nil"));
    EXPECT_EQ(mFactory.CreateDocumentForExtension(u"nil"), nullptr);
    EXPECT_EQ(mFactory.CreateDocumentForTypeInfo(empty), nullptr);
}

TEST_F(DocumentFactoryTest, TheFactoryReleasesItsTypesWhenItGoes)
{
    {
        DocumentFactory factory;
        factory.RegisterDocumentType(mText);
        factory.RegisterDocumentType(mText);
        EXPECT_GT(mText->GetRefCount(), 1);
    }
    EXPECT_EQ(mText->GetRefCount(), 1);
}

} // namespace
