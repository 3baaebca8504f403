/*
 * Checks how a document application owns, switches, closes and lists its documents, how it keeps
 * recent files, and how both fit into start-up and shut-down. Test documents, the hosts and a
 * status listener write to one shared log, so an expected list of strings fixes the order of
 * activation, notices, closing and deletion. Single-document and multi-document hosts have
 * separate fixtures, since only the latter has a list from which a successor is picked. The
 * recent-file tests compare the list in memory with what reaches the private settings. The last
 * tests run a full Initialize and Terminate against a preferences file.
 */
#include "TestDocumentApp.h"

#include "zyl/document/FileBasedDocument.h"
#include "zyl/uisupport/CommandHandlerBase.h"

#include "ryncore/config/Error.h"
#include "ryncore/debug/Contract.h"
#include "ryncore/proplist/PropListXML.h"
#include "ryncore/testing/Testing.h"
#include "rynui/testing/Testing.h"
#include "rynworkspace/workspace/Workspace.h"

#include <gtest/gtest.h>

#include <win32/Testing.h>

#include <functional>
#include <utility>

namespace {

using apptest::DocStatusLog;
using apptest::TestDocument;
using Strings = std::vector<std::string>;
using Paths = std::vector<ryncore::UTF16String>;

// A root handler that logs the commands it is asked about and answers none.
class ParentHandler : public zyl::uisupport::CommandHandler
{
public:
    explicit ParentHandler(apptest::Log& inLog) : CommandHandler(nullptr), mLog(inLog) {}

private:
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        mLog.Add("parent command " + std::to_string(inCommand));
        // Answering false leaves the command unhandled, so the log shows that the handler was
        // asked without the chain ending here.
        return false;
    }
    bool DoCommandEnabled(std::int32_t, bool&, bool&, ryncore::UTF16String&) override { return false; }

    // Held by reference, so the log must outlive the handler. The tests pass the application's log
    // and make the handler a local.
    apptest::Log& mLog;
};

// ---------------------------------------------------------------------------------------
// The current document and its attachment

class SingleDocument : public ::testing::Test
{
protected:
    // This closes just the current document. A test that leaves another one behind has to close it
    // itself, or it is never deleted.
    ~SingleDocument() override { mApp.CloseAnyOpenDocuments(); }

    // A document the application will own once it is made current.
    TestDocument* NewDocument(const std::string& inName, std::int32_t inCommand = 0)
    {
        return new TestDocument(mApp.log, inName, inCommand);
    }
    // Hands over the entries and leaves the log empty, so each comparison covers only what
    // happened since the last call.
    Strings TakeLog() { return std::exchange(mApp.log.entries, {}); }

    apptest::SingleDocHost mApp;
    // Declared after mApp because it writes to the application's log; it is therefore also
    // destroyed first.
    DocStatusLog mMessages{mApp.log};
};

TEST_F(SingleDocument, ChangesOfTheCurrentDocumentAreAnnouncedInOrder)
{
    TestDocument* a = NewDocument("A");
    TestDocument* b = NewDocument("B");

    mApp.SetDocument(a);
    EXPECT_EQ(TakeLog(), (Strings{"A active", "notice"}));
    EXPECT_EQ(mApp.GetDocument(), a);

    // Making the current document current again must be silent: no second activation and no
    // notice.
    mApp.SetDocument(a);
    EXPECT_EQ(TakeLog(), Strings{});

    mApp.SetDocument(b);
    EXPECT_EQ(TakeLog(), (Strings{"A inactive", "B active", "notice"}));

    mApp.SetDocument(nullptr);
    EXPECT_EQ(TakeLog(), (Strings{"B inactive", "notice"}));
    EXPECT_FALSE(mApp.HasOpenDocument());

    // SetDocument switches without deleting, so both documents are still alive here and neither is
    // current for the destructor to close.
    mApp.CloseDocument(a);
    mApp.CloseDocument(b);
}

TEST_F(SingleDocument, TheCurrentDocumentsAttachmentAnswersCommandsThroughTheApplication)
{
    TestDocument* a = NewDocument("A", 100);
    TestDocument* b = NewDocument("B", 200);

    mApp.SetDocument(a);
    EXPECT_EQ(a->Attachment()->GetContainingHandler(), &mApp);
    TakeLog();
    // The attachment is asked before the application: the log has the document's entry and no "app
    // command 100".
    zyl::uisupport::CommandHandlerBase::CallCommandChain(100);
    EXPECT_EQ(TakeLog(), Strings{"A command"});

    mApp.SetDocument(b);
    EXPECT_EQ(a->Attachment()->GetContainingHandler(), nullptr);
    EXPECT_EQ(b->Attachment()->GetContainingHandler(), &mApp);
    TakeLog();
    // A's attachment left the chain when B became current, so 100 falls through to the
    // application, while 200 is answered by B's attachment.
    zyl::uisupport::CommandHandlerBase::CallCommandChain(100);
    zyl::uisupport::CommandHandlerBase::CallCommandChain(200);
    EXPECT_EQ(TakeLog(), (Strings{"app command 100", "B command"}));

    mApp.CloseDocument(a);
}

TEST_F(SingleDocument, TheAttachmentGoesToTheApplicationsParentWhileItHasOne)
{
    ParentHandler parent(mApp.log);
    // The parent is looked at when a document becomes current, so it has to be set before
    // SetDocument for A's attachment to go there.
    mApp.SetParentHandler(&parent);
    TestDocument* a = NewDocument("A", 100);
    mApp.SetDocument(a);
    EXPECT_EQ(a->Attachment()->GetContainingHandler(), &parent);

    // A parent taken away gives the next attachment back to the application.
    mApp.SetParentHandler(nullptr);
    TestDocument* b = NewDocument("B", 200);
    mApp.SetDocument(b);
    // A was attached to the parent, not to the application, and still has to be taken out after
    // the application has forgotten that parent.
    EXPECT_EQ(a->Attachment()->GetContainingHandler(), nullptr);
    EXPECT_EQ(b->Attachment()->GetContainingHandler(), &mApp);
    mApp.CloseDocument(a);
}

TEST_F(SingleDocument, ADestroyedParentLeavesNothingBehind)
{
    TestDocument* a = NewDocument("A", 100);
    {
        // Lives only in this block, so it is destroyed while A is current and its attachment still
        // hangs on it.
        ParentHandler parent(mApp.log);
        mApp.SetParentHandler(&parent);
        mApp.SetDocument(a);
    }
    // Null rather than a pointer to the dead parent, which the next command or switch would
    // otherwise follow.
    EXPECT_EQ(a->Attachment()->GetContainingHandler(), nullptr);

    TestDocument* b = NewDocument("B", 200);
    // The application has to forget the parent too; if it did not, B's attachment would be handed
    // to a destroyed object.
    mApp.SetDocument(b);
    EXPECT_EQ(b->Attachment()->GetContainingHandler(), &mApp);
    mApp.CloseDocument(a);
}

TEST_F(SingleDocument, AnAttachmentTheHostTookOutIsLeftAlone)
{
    TestDocument* a = NewDocument("A", 100);
    mApp.SetDocument(a);
    // The host removes the attachment behind the document's back. The switch below must notice
    // that it is no longer attached instead of removing it again.
    mApp.RemoveAttachment(a->Attachment());
    TakeLog();

    mApp.SetDocument(nullptr);
    EXPECT_EQ(TakeLog(), (Strings{"A inactive", "notice"}));
    mApp.CloseDocument(a);
}

// ---------------------------------------------------------------------------------------
// Closing

TEST_F(SingleDocument, ClosingTheCurrentDocumentDeactivatesAnnouncesClosesAndDeletesIt)
{
    mApp.SetDocument(NewDocument("A", 100));
    TakeLog();

    // The document is first made not current, then announced as closing, closed and deleted.
    // Listeners to the first notice therefore see an application without a current document, while
    // the document itself still exists.
    mApp.CloseDocument(mApp.GetDocument());
    EXPECT_EQ(TakeLog(), (Strings{"A inactive", "notice", "A closing", "A Close", "A deleted"}));
    EXPECT_EQ(mApp.GetDocument(), nullptr);
    // The attachment went with its document: nothing answers its command any more.
    zyl::uisupport::CommandHandlerBase::CallCommandChain(100);
    EXPECT_EQ(TakeLog(), Strings{"app command 100"});
}

TEST_F(SingleDocument, ClosingAnotherDocumentLeavesTheCurrentOne)
{
    TestDocument* a = NewDocument("A");
    mApp.SetDocument(a);
    TakeLog();

    // B never was current, so its closing brings no "inactive" entry and no notice.
    mApp.CloseDocument(NewDocument("B"));
    // A null document is passed by and adds nothing to the log.
    mApp.CloseDocument(nullptr);
    EXPECT_EQ(TakeLog(), (Strings{"B closing", "B Close", "B deleted"}));
    EXPECT_EQ(mApp.GetDocument(), a);
}

TEST_F(SingleDocument, ADocumentWhoseCloseThrowsIsDeletedAllTheSame)
{
    TestDocument* a = NewDocument("A");
    // Thrown from inside Close, after "A Close" has been logged.
    a->onClose = [] { throw std::runtime_error("disk gone"); };
    mApp.SetDocument(a);
    TakeLog();

    // The exception reaches the caller, but only after the deletion, so a host that catches it
    // must not touch the document again.
    EXPECT_THROW(mApp.CloseDocument(a), std::runtime_error);
    EXPECT_EQ(TakeLog(), (Strings{"A inactive", "notice", "A closing", "A Close", "A deleted"}));
    EXPECT_EQ(mApp.GetDocument(), nullptr);
}

TEST_F(SingleDocument, ClosingAllClosesTheCurrentDocumentWithoutAskingIt)
{
    mApp.SetDocument(NewDocument("A"));
    TakeLog();

    mApp.CloseAnyOpenDocuments();
    // The second call finds nothing open and must add nothing, as the single set of entries below
    // shows.
    mApp.CloseAnyOpenDocuments();
    EXPECT_EQ(TakeLog(), (Strings{"A inactive", "notice", "A closing", "A Close", "A deleted"}));
}

// A host whose SetDocument refuses to let the current document go.
class StubbornHost : public apptest::SingleDocHost
{
public:
    void SetDocument(zyl::document::DocumentInterface* inDocument) override
    {
        // A null is swallowed, so a CloseDocument that relied on this override to clear the
        // current document would go on to delete one that is still recorded.
        if (inDocument != nullptr)
            apptest::SingleDocHost::SetDocument(inDocument);
    }
};

TEST(DocumentApplication, ADocumentIsNeverDeletedWhileItIsCurrent)
{
    StubbornHost app;
    DocStatusLog messages(app.log);
    TestDocument* a = new TestDocument(app.log, "A", 100);
    app.SetDocument(a);
    app.log.entries.clear();

    app.CloseDocument(a);
    // The same entries as with an ordinary host: the document is deactivated and announced once
    // despite the refusal.
    EXPECT_EQ(app.log.entries, (Strings{"A inactive", "notice", "A closing", "A Close", "A deleted"}));
    EXPECT_EQ(app.GetDocument(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Several documents

class MultiDocument : public ::testing::Test
{
protected:
    MultiDocument() { OpenThree(); }
    ~MultiDocument() override { mApp.CloseAnyOpenDocuments(); }

    // Closes whatever is open, then opens A, B and C, none of them current.
    void OpenThree()
    {
        // Closing deletes the documents of the previous round, so the pointers kept in mDocuments
        // are dropped right after it.
        mApp.CloseAnyOpenDocuments();
        mDocuments.clear();
        for (const char* name : {"A", "B", "C"})
        {
            mDocuments.push_back(new TestDocument(mApp.log, name));
            // From here the application owns the document; mDocuments keeps a plain pointer to it.
            mApp.DocumentPushBack(mDocuments.back());
        }
        mApp.log.entries.clear();
    }

    // The index is that of opening, 0 for A to 2 for C, and does not shift when the application's
    // list shrinks. After a document is closed its pointer is dead and must not be used.
    TestDocument* Doc(std::size_t inIndex) const { return mDocuments[inIndex]; }
    Strings OpenNames() const
    {
        Strings names;
        // The cast holds because the fixture puts nothing but TestDocument objects into the
        // application.
        for (zyl::document::DocumentInterface* document : mApp.Documents())
            names.push_back(static_cast<TestDocument*>(document)->Name());
        return names;
    }
    std::string CurrentName() const
    {
        const auto* current = static_cast<const TestDocument*>(mApp.GetDocument());
        return current != nullptr ? current->Name() : "none";
    }
    Strings TakeLog() { return std::exchange(mApp.log.entries, {}); }

    apptest::MultiDocHost mApp;
    DocStatusLog mMessages{mApp.log};
    std::vector<TestDocument*> mDocuments;
};

TEST_F(MultiDocument, AddedDocumentsAreOpenButNotCurrent)
{
    EXPECT_EQ(OpenNames(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_EQ(TakeLog(), Strings{});
}

TEST_F(MultiDocument, ClosingADocumentMakesTheNextOneCurrent)
{
    struct Case
    {
        std::size_t current;
        std::size_t closed;
        std::string newCurrent;
        Strings open;
    };
    const Case cases[] = {
        {2, 2, "A", {"A", "B"}}, // the last one: the first is next
        {0, 1, "C", {"A", "C"}}, // another one: the next takes over even so
        {0, 0, "B", {"B", "C"}},
    };
    for (const Case& test : cases)
    {
        // Each case closes a document, so the next one needs a new set of three, and Doc must be
        // called again for the new pointers.
        OpenThree();
        mApp.SetDocument(Doc(test.current));
        // In the second case A is current and B is closed, yet C becomes current: the successor is
        // the neighbour of the closed document, not of the current one.
        mApp.CloseDocument(Doc(test.closed));
        EXPECT_EQ(CurrentName(), test.newCurrent) << "closing " << test.closed;
        EXPECT_EQ(OpenNames(), test.open) << "closing " << test.closed;
    }
}

TEST_F(MultiDocument, ClosingTheCurrentLastDocumentAnnouncesItsSuccessorAfterTheDeletion)
{
    mApp.SetDocument(Doc(2));
    TakeLog();

    mApp.CloseDocument(Doc(2));
    // Between the first notice and "A active" no document is current. The successor is activated
    // only once C is deleted, so its activation cannot run into the old document.
    EXPECT_EQ(TakeLog(),
        (Strings{"C inactive", "notice", "C closing", "C Close", "C deleted", "A active", "notice"}));
}

TEST_F(MultiDocument, ClosingTheOnlyDocumentLeavesNoneCurrent)
{
    mApp.CloseDocument(Doc(1));
    mApp.CloseDocument(Doc(2));
    mApp.SetDocument(Doc(0));
    // Drops what the two closings and the switch to A logged; only the last closing is of
    // interest.
    TakeLog();

    mApp.CloseDocument(Doc(0));
    // With the list empty there is no successor, so no activation and no second notice follow the
    // deletion.
    EXPECT_EQ(TakeLog(), (Strings{"A inactive", "notice", "A closing", "A Close", "A deleted"}));
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_EQ(OpenNames(), Strings{});
}

TEST_F(MultiDocument, MisusesRaiseTheInputContractErrorAndChangeNothing)
{
    // A local that the application never owned. The check in CloseDocument has to fail before the
    // deletion, since deleting an object on the stack would be fatal.
    TestDocument stranger(mApp.log, "X");
    mApp.SetDocument(Doc(0));
    TakeLog();
    ryncore::testing::ClearContractReports();

    struct Case
    {
        std::function<void()> misuse;
        std::string condition;
        int line;
    };
    // B is already in the list when it is pushed back again, and the stranger was never in it.
    // Condition text and line are compared exactly with the contract report, so a change to either
    // one there has to be repeated here.
    const Case cases[] = {
        {[&] { mApp.DocumentPushBack(Doc(1)); },
            "find(mDocuments.begin(), mDocuments.end(), inDocument) == mDocuments.end()", 131},
        {[&] { mApp.CloseDocument(&stranger); }, "docIter != mDocuments.end()", 67},
    };
    for (const Case& test : cases)
    {
        ryncore::testing::ClearContractReports();
        try
        {
            test.misuse();
            // Records the failure without leaving the test, so the state checks below and the next
            // case still run.
            ADD_FAILURE() << "no error for " << test.condition;
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetKey(), ryncore::debug::kContractViolationKey);
            EXPECT_EQ(error.GetNumber1(), 105);
            EXPECT_EQ(error.GetNumber2(), 25);
        }
        const auto reports = ryncore::testing::ContractReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].condition, test.condition);
        EXPECT_EQ(reports[0].sourcePath, "..\\..\\app\\src\\MultiDocApplication");
        EXPECT_EQ(reports[0].line, test.line);
        // The check has to come before the first change: the list, the current document and the
        // log are as they were.
        EXPECT_EQ(OpenNames(), (Strings{"A", "B", "C"}));
        EXPECT_EQ(CurrentName(), "A");
        EXPECT_EQ(TakeLog(), Strings{});
    }
}

TEST_F(MultiDocument, ClosingAllClosesEachInOrderWithoutAskingThem)
{
    mApp.SetDocument(Doc(1));
    TakeLog();

    mApp.CloseAnyOpenDocuments();
    const Strings log = TakeLog();
    const Strings closings = [&] {
        Strings found;
        for (const std::string& entry : log)
        {
            // The match is case-sensitive: "A Close" is taken and "A closing" is not, which leaves
            // one entry for each closed document.
            if (entry.find("Close") != std::string::npos)
                found.push_back(entry);
        }
        return found;
    }();
    // The order is that of the list, although B was the current document when closing began.
    EXPECT_EQ(closings, (Strings{"A Close", "B Close", "C Close"}));
    EXPECT_EQ(OpenNames(), Strings{});
    EXPECT_EQ(CurrentName(), "none");
}

TEST_F(MultiDocument, ClosingAllPassesByADocumentThatAnEarlierOneClosed)
{
    // Closing A closes C, which depends on it.
    Doc(0)->onClose = [this] { mApp.CloseDocument(Doc(2)); };

    // C disappears from the list while the application is working through it. Going on with a list
    // copied beforehand would close C twice, and an unlisted document trips the contract check.
    mApp.CloseAnyOpenDocuments();
    EXPECT_EQ(OpenNames(), Strings{});
    EXPECT_EQ(mApp.log.Count("C deleted"), 1);
    EXPECT_TRUE(ryncore::testing::ContractReports().empty());
}

// ---------------------------------------------------------------------------------------
// Recent files

class RecentFiles : public ::testing::Test
{
protected:
    // Adds from left to right, so the last path given ends up first in the list.
    void Add(std::initializer_list<const char16_t*> inPaths)
    {
        for (const char16_t* path : inPaths)
            mApp.AddRecentFile(ryncore::filesupport::File(path));
    }
    // Reads the private settings and not the list in memory. A missing entry gives an empty
    // result, since GetValue's answer is not looked at.
    Paths Stored()
    {
        Paths stored;
        mApp.PrivateSettings().GetValue("App.RecentFiles", stored);
        return stored;
    }

    apptest::SingleDocHost mApp;
};

TEST_F(RecentFiles, AddingPutsAFileFirstAndMovesOneListedAlready)
{
    Add({u"/d/a.txt", u"/d/b.txt", u"/d/c.txt", u"/d/a.txt"});
    // The list goes from a to b, a, then c, b, a, and the repeated a moves to the front: a, c, b.
    // The move counts as a change too, hence four.
    EXPECT_EQ(mApp.RecentFiles(), (Paths{u"/d/a.txt", u"/d/c.txt", u"/d/b.txt"}));
    EXPECT_EQ(mApp.recentFilesChanged, 4);
}

// The list in memory grows past the maximum; only what reaches the preferences is cut.
TEST_F(RecentFiles, ThePreferencesGetTheMostRecentUpToTheMaximum)
{
    Add({u"/d/1", u"/d/2", u"/d/3", u"/d/4", u"/d/5"});
    EXPECT_EQ(mApp.RecentFiles(), (Paths{u"/d/5", u"/d/4", u"/d/3", u"/d/2", u"/d/1"}));
    mApp.SyncMRUList();
    // This host's maximum is four, so of the five paths the oldest, /d/1, is the one left out.
    EXPECT_EQ(Stored(), (Paths{u"/d/5", u"/d/4", u"/d/3", u"/d/2"}));
}

// A path the preferences file cannot carry would fail every save of the preferences: it is
// passed by, and the next path takes its place under the maximum.
TEST_F(RecentFiles, PathsThePreferencesCannotCarryAreNotStored)
{
    // A control character, half of a surrogate pair and the noncharacter U+FFFF: XML 1.0 allows
    // none of them, though it does allow the tab used below.
    const std::u16string kBad[] = {u"/d/bell\u0007.txt", std::u16string(u"/d/") + char16_t(0xD800) + u".txt",
        u"/d/\uFFFF.txt"};
    Add({u"/d/1", u"/d/2", u"/d/3"});
    mApp.RecentFilesInsert(mApp.RecentFilesBegin() + 1, u"/d/tab\t.txt");
    for (const std::u16string& bad : kBad)
        mApp.RecentFilesInsert(mApp.RecentFilesBegin(), bad);
    // In memory the three bad paths now stand before /d/3, /d/tab, /d/2 and /d/1. Cutting to four
    // before sorting out the bad ones would store /d/3 alone; all four good paths are expected.
    mApp.SyncMRUList();
    EXPECT_EQ(Stored(), (Paths{u"/d/3", u"/d/tab\t.txt", u"/d/2", u"/d/1"}));
    std::string written;
    // Writing the whole settings shows that what was stored can really be carried by the file.
    EXPECT_NO_THROW(ryncore::proplist::utils::WritePropListToBuffer(mApp.GetAppSettings(), written));
}

TEST_F(RecentFiles, TheMaximumLimitsOnlyWhatIsStored)
{
    Add({u"/d/1", u"/d/2", u"/d/3"});
    const int changesBefore = mApp.recentFilesChanged;

    // Lowering the maximum neither shortens the list in memory nor announces a change; it takes
    // effect at the next SyncMRUList.
    mApp.SetMaximumRecentFiles(2);
    EXPECT_EQ(mApp.RecentFiles(), (Paths{u"/d/3", u"/d/2", u"/d/1"}));
    EXPECT_EQ(mApp.recentFilesChanged, changesBefore);
    mApp.SyncMRUList();
    EXPECT_EQ(Stored(), (Paths{u"/d/3", u"/d/2"}));

    for (const std::int32_t maximum : {0, -1})
    {
        mApp.SetMaximumRecentFiles(maximum);
        // An old entry is put in first, so a sync that merely skipped writing for a maximum of
        // zero or less would be caught.
        mApp.PrivateSettings().SetValue("App.RecentFiles", Paths{u"/d/old"});
        mApp.SyncMRUList();
        EXPECT_EQ(Stored(), Paths{}) << maximum;
    }
}

TEST_F(RecentFiles, RestoringAppendsTheStoredFilesNotListedYet)
{
    Add({u"/d/b"});
    mApp.SetMaximumRecentFiles(2);
    // b is listed already, the empty path is passed by and the second a is a repeat, so a, c and e
    // are appended behind b. That makes four entries under a maximum of two, which does not limit
    // restoring.
    mApp.PrivateSettings().SetValue("App.RecentFiles", Paths{u"/d/a", u"", u"/d/b", u"/d/a", u"/d/c", u"/d/e"});
    const int changesBefore = mApp.recentFilesChanged;

    mApp.RestoreMRUList();
    EXPECT_EQ(mApp.RecentFiles(), (Paths{u"/d/b", u"/d/a", u"/d/c", u"/d/e"}));
    // Restoring is not announced as a change, unlike adding.
    EXPECT_EQ(mApp.recentFilesChanged, changesBefore);
}

TEST_F(RecentFiles, AMissingOrMalformedEntryLeavesTheListAsItWas)
{
    Add({u"/d/a"});
    // Nothing has been stored yet, so this covers the missing entry.
    mApp.RestoreMRUList();
    EXPECT_EQ(mApp.RecentFiles(), Paths{u"/d/a"});

    // One string where a list is expected, and below a list of 8-bit strings where 16-bit ones are
    // expected. Neither is converted; the entry is ignored.
    mApp.PrivateSettings().SetValue("App.RecentFiles", ryncore::UTF16String(u"/d/b"));
    mApp.RestoreMRUList();
    mApp.PrivateSettings().SetValue("App.RecentFiles", std::vector<ryncore::UTF8String>{"/d/c"});
    mApp.RestoreMRUList();
    EXPECT_EQ(mApp.RecentFiles(), Paths{u"/d/a"});
}

// ---------------------------------------------------------------------------------------
// Start-up and shut-down

class DocumentAppSession : public ::testing::Test
{
protected:
    void SetUp() override { mPrefsDir = apptest::MakePrefsDir(); }

    ryncore::UTF16String PrefsFile() const
    {
        return ryncore::utility::UTF8to16((mPrefsDir / "AppPrefs.xml").string());
    }

    std::filesystem::path mPrefsDir;
    zyl::app::AppInitArgs mArgs = apptest::MakeArgs();
};

TEST_F(DocumentAppSession, RecentFilesComeFromThePreferencesAndGoBackToThem)
{
    {
        ryncore::proplist::PropList prefs;
        // The names of the sub-list and the key must match those the application reads, or it
        // would start with an empty list.
        prefs.NewSubList("__zYlPrivateData__").SetValue("App.RecentFiles", Paths{u"/d/old1", u"/d/old2"});
        ryncore::proplist::utils::SavePropList(PrefsFile(), prefs);
    }
    // Made after the file is written, because Initialize reads the preferences.
    apptest::SingleDocHost app;
    ASSERT_TRUE(app.Initialize(mArgs));
    // The entry carries the number of recent files at that moment, so it proves that the list is
    // restored before the default workspace is applied.
    EXPECT_TRUE(app.log.Has("ApplyDefaultWorkspace: 2 recent files"));
    app.AddRecentFile(ryncore::filesupport::File(u"/d/new"));
    // The test never calls SyncMRUList: Terminate has to store the list before it saves the
    // preferences.
    app.Terminate();

    ryncore::proplist::PropList saved;
    ryncore::proplist::utils::LoadPropList(PrefsFile(), saved);
    Paths stored;
    ASSERT_NE(saved.GetSubList("__zYlPrivateData__"), nullptr);
    EXPECT_TRUE(saved.GetSubList("__zYlPrivateData__")->GetValue("App.RecentFiles", stored));
    EXPECT_EQ(stored, (Paths{u"/d/new", u"/d/old1", u"/d/old2"}));
}

// A file document that writes nothing.
class PlainFileDocument : public zyl::document::FileBasedDocument
{
public:
    void Close() override {}
    void SaveToFile(const ryncore::filesupport::File&) override {}
};

TEST_F(DocumentAppSession, TheSaveDialogAndTheCloseQuestionBelongToTheMainWindow)
{
    apptest::SingleDocHost app;
    ASSERT_TRUE(app.Initialize(mArgs));
    rynworkspace::workspace::TopLevelWindow* main = app.GetWorkspace()->GetMainTopLevelWindow();
    ASSERT_NE(main, nullptr);

    PlainFileDocument document;
    // A document without changes would have nothing to ask about when it is closed.
    document.SetDirty(true);
    // Queued before the question comes up. Yes leads on to the Save As dialog, for which no file
    // is supplied, so nothing is saved and CanClose refuses.
    win32testing::QueueMessageBoxAnswer(IDYES);
    EXPECT_FALSE(document.CanClose());

    ASSERT_EQ(win32testing::MessageBoxCalls().size(), 1u);
    // The message box is given the platform handle of the main window, while the file dialog below
    // is given the window object itself.
    EXPECT_EQ(win32testing::MessageBoxCalls()[0].owner, main->GetPlatformWindow(false));
    ASSERT_EQ(rynui::testing::FileDialogRequests().size(), 1u);
    EXPECT_EQ(rynui::testing::FileDialogRequests()[0].parent, main);
    app.Terminate();
}

} // namespace
