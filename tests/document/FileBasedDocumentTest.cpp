/*
 * Exercises saving, naming and closing of a FileBasedDocument through TestFileDocument, which
 * records each path it is asked to write instead of touching the disk. The file dialog and the
 * message box are replaced by test doubles: a test queues the answer before the call that opens
 * the dialog, then reads back the recorded requests. Installing a KeyLocalizer turns visible
 * strings into their keys, and the fixture takes it out again after the test.
 */
#include "zyl/document/FileBasedDocument.h"

#include "ryncore/config/Localizer.h"
#include "rynui/testing/Testing.h"

#include <gtest/gtest.h>

#include <win32/Testing.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>

namespace {

using ryncore::filesupport::File;

// Keeps the files it was asked to write; a save succeeds (clearing the dirty flag) unless
// told otherwise.
class TestFileDocument : public zyl::document::FileBasedDocument
{
public:
    // keepDirty stands for a save that returns normally yet leaves the document modified; fail
    // throws.
    enum class SaveOutcome { succeed, keepDirty, fail };

    SaveOutcome outcome = SaveOutcome::succeed;
    std::vector<ryncore::UTF16String> savedTo;

    using FileBasedDocument::SetFile;

    void Close() override {}
    void SaveToFile(const File& inFile) override
    {
        savedTo.push_back(inFile.FullPath());
        if (outcome == SaveOutcome::fail)
            throw std::runtime_error("disk full");
        if (outcome == SaveOutcome::succeed)
            SetDirty(false);
    }
};

// Answers every key with "<" key ">", so that a test sees which key was asked.
class KeyLocalizer : public ryncore::config::Localizer
{
private:
    ryncore::UTF16String DoLocalize(const char* inKey) const override
    {
        return u"<" + ryncore::utility::UTF8to16(inKey) + u">";
    }
};

class FileBasedDocumentTest : public ::testing::Test
{
protected:
    // Runs after the test body, whose local KeyLocalizer is destroyed by then; without the reset
    // the global localizer would point to a dead object in the next test.
    ~FileBasedDocumentTest() override { ryncore::config::Localizer::Set(nullptr); }

    std::size_t DialogsShown() const { return rynui::testing::FileDialogRequests().size(); }

    TestFileDocument mDocument;
};

TEST_F(FileBasedDocumentTest, ANewDocumentIsCleanUntitledAndNotBackedByAFile)
{
    EXPECT_FALSE(mDocument.IsDirty());
    EXPECT_FALSE(mDocument.IsFileBacked());
    EXPECT_EQ(mDocument.GetProjectFile().FullPath(), u"");
    EXPECT_EQ(mDocument.GetTitle(), u"Untitled");

    KeyLocalizer localizer;
    ryncore::config::Localizer::Set(&localizer);
    // The key carries its English fallback after the equals sign, and the title follows the
    // localizer installed at the time of the call.
    EXPECT_EQ(mDocument.GetTitle(), u"<$$$/zyl/document/Untitled=Untitled>");

    mDocument.SetFile(File(u"/no/such/folder/notes.txt"));
    // A title needs only a path, while IsFileBacked also needs the file to exist on disk.
    EXPECT_EQ(mDocument.GetTitle(), u"notes.txt");
    EXPECT_FALSE(mDocument.IsFileBacked());
}

TEST_F(FileBasedDocumentTest, ADocumentWithAnExistingFileIsBackedByIt)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zyl-file-doc-test.txt";
    std::FILE* file = std::fopen(path.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    mDocument.SetFile(File(ryncore::utility::UTF8to16(path.string())));
    EXPECT_TRUE(mDocument.IsFileBacked());
    std::filesystem::remove(path);
    // Existence is looked up at each call, not remembered from SetFile.
    EXPECT_FALSE(mDocument.IsFileBacked());
}

TEST_F(FileBasedDocumentTest, SavingADocumentWithoutAFileAsksForANameFirst)
{
    mDocument.SetDirty(true);
    // No answer is queued, which counts as a cancel.
    mDocument.Save();
    ASSERT_EQ(DialogsShown(), 1u);
    const rynui::testing::FileDialogRequest request = rynui::testing::FileDialogRequests()[0];
    EXPECT_EQ(request.filter, "");
    EXPECT_FALSE(request.forOpening);
    EXPECT_EQ(request.parent, nullptr);
    // Cancelled: nothing written, nothing changed.
    EXPECT_TRUE(mDocument.savedTo.empty());
    EXPECT_TRUE(mDocument.IsDirty());
    EXPECT_EQ(mDocument.GetProjectFile().FullPath(), u"");

    rynui::testing::QueueFileDialogAnswer(u"/d/report.txt");
    mDocument.Save();
    EXPECT_EQ(mDocument.savedTo, std::vector<ryncore::UTF16String>{u"/d/report.txt"});
    EXPECT_FALSE(mDocument.IsDirty());
    EXPECT_EQ(mDocument.GetTitle(), u"report.txt");

    // Now it has a file: saving asks nothing.
    mDocument.Save();
    // One cancelled and one answered dialog; the third save adds none.
    EXPECT_EQ(DialogsShown(), 2u);
    EXPECT_EQ(mDocument.savedTo.size(), 2u);
}

TEST_F(FileBasedDocumentTest, SaveAsWritesToTheNewFileAndAFailedOneKeepsTheFormerFile)
{
    mDocument.SetFile(File(u"/d/old.txt"));
    rynui::testing::QueueFileDialogAnswer(u"/d/broken.txt");
    mDocument.outcome = TestFileDocument::SaveOutcome::fail;
    // The exception reaches the caller, and the document must not have taken the new file for good
    // before the write succeeded.
    EXPECT_THROW(mDocument.SaveAs(), std::runtime_error);
    EXPECT_EQ(mDocument.GetProjectFile().FullPath(), u"/d/old.txt");
    EXPECT_EQ(mDocument.GetTitle(), u"old.txt");

    rynui::testing::QueueFileDialogAnswer(u"/d/new.txt");
    mDocument.outcome = TestFileDocument::SaveOutcome::succeed;
    mDocument.SaveAs();
    EXPECT_EQ(mDocument.savedTo, (std::vector<ryncore::UTF16String>{u"/d/broken.txt", u"/d/new.txt"}));
    EXPECT_EQ(mDocument.GetProjectFile().FullPath(), u"/d/new.txt");
}

TEST_F(FileBasedDocumentTest, ClosingAChangedDocumentAsksTheUserFirst)
{
    using Outcome = TestFileDocument::SaveOutcome;
    // Yes allows closing only if the document is clean afterwards: keepDirty writes once and still
    // refuses. Without a file, Yes leads to the name dialog, which has no queued answer here, so
    // nothing is written and the document stays open. No discards the changes and writes nothing.
    const struct
    {
        const char* name;
        int answer;
        bool hasFile;
        Outcome outcome;
        bool mayClose;
        std::size_t saves;
    } cases[] = {
        {"yes, saved", IDYES, true, Outcome::succeed, true, 1},
        {"yes, still dirty", IDYES, true, Outcome::keepDirty, false, 1},
        {"yes, name dialog cancelled", IDYES, false, Outcome::succeed, false, 0},
        {"no", IDNO, true, Outcome::succeed, true, 0},
        {"cancel", IDCANCEL, true, Outcome::succeed, false, 0},
    };
    for (const auto& test : cases)
    {
        // A new document for each case keeps savedTo and the dirty flag of one case out of the
        // next.
        TestFileDocument document;
        if (test.hasFile)
            document.SetFile(File(u"/d/notes.txt"));
        document.outcome = test.outcome;
        document.SetDirty(true);
        win32testing::QueueMessageBoxAnswer(test.answer);
        EXPECT_EQ(document.CanClose(), test.mayClose) << test.name;
        EXPECT_EQ(document.savedTo.size(), test.saves) << test.name;
    }

    const std::vector<win32testing::MessageBoxCall> boxes = win32testing::MessageBoxCalls();
    // One box per case, five in all; the assertion stops the test before boxes[0] could be read
    // from an empty list.
    ASSERT_EQ(boxes.size(), std::size(cases));
    EXPECT_EQ(boxes[0].caption, u"Close Document");
    EXPECT_EQ(boxes[0].text, u"The document has been modified. Do you want to save before closing it?");
    EXPECT_EQ(boxes[0].buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
    EXPECT_EQ(boxes[0].icon, 0u);
    EXPECT_EQ(boxes[0].owner, nullptr);
}

TEST_F(FileBasedDocumentTest, ACleanDocumentClosesWithoutAQuestionAndTheQuestionIsLocalised)
{
    EXPECT_TRUE(mDocument.CanClose());
    EXPECT_TRUE(win32testing::MessageBoxCalls().empty());

    KeyLocalizer localizer;
    ryncore::config::Localizer::Set(&localizer);
    mDocument.SetDirty(true);
    win32testing::QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_FALSE(mDocument.CanClose());
    ASSERT_EQ(win32testing::MessageBoxCalls().size(), 1u);
    EXPECT_EQ(win32testing::MessageBoxCalls()[0].caption, u"<$$$/zyl/document/CloseDocumentTitle=Close Document>");
    EXPECT_EQ(win32testing::MessageBoxCalls()[0].text,
        u"<$$$/zyl/document/SaveBeforeClose=The document has been modified. Do you want to save before closing it?>");
}

} // namespace
