// The guide's documents example: a document type, its documents, saving and recent files.

#include "GuideHost.h"

// [documents-includes]
#include "zyl/app/SingleDocApplication.h"
#include "zyl/document/DocumentTypeInfo.h"
#include "zyl/document/FileBasedDocument.h"

#include "ryncore/filesupport/File.h"
// [documents-includes end]

#include "rynui/testing/Testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// [song-document]
// A document kept in one file. FileBasedDocument asks for a name on the first save and
// before closing a changed document; the host writes the file.
class SongDocument : public zyl::document::FileBasedDocument
{
public:
    std::string notes;

    void Edit(const std::string& inNotes)
    {
        notes = inNotes;
        SetDirty(true);
    }
    void Close() override {}
    void SaveToFile(const ryncore::filesupport::File& inFile) override
    {
        std::ofstream(ryncore::utility::UTF16to8(inFile.FullPath())) << notes;
        SetDirty(false);
    }
};
// [song-document end]

// [songs-host]
class SongsHost : public guide::HostApp<zyl::app::SingleDocApplication>
{
public:
    // The host's File > New: a document of the type that opens ".song" files becomes the
    // current one.
    SongDocument* NewSong()
    {
        auto* song = static_cast<SongDocument*>(GetDocumentFactory().CreateDocumentForExtension(u"song"));
        SetDocument(song);
        return song;
    }

private:
    // Document types are registered before the main window is made.
    bool InitApplication(const zyl::app::AppInitArgs& inArgs) override
    {
        zyl::document::DocumentTypeInfoPtr songs(new zyl::document::DocumentTypeInfo(
            [](const zyl::document::DocumentTypeInfo&) { return new SongDocument; }, u"com.example.song",
            u"Song"));
        songs->ExtensionPushBack(u"song"); // without the dot; any case opens it
        GetDocumentFactory().RegisterDocumentType(songs);
        return HostApp::InitApplication(inArgs);
    }
};
// [songs-host end]

TEST(DocumentsGuide, ADocumentIsMadeByItsTypeSavedAndListedAsRecent)
{
    const auto prefs = guide::UseScratchPreferences();
    SongsHost host;
    ASSERT_TRUE(guide::Start(host));

    SongDocument* song = host.NewSong();
    ASSERT_NE(song, nullptr);
    song->Edit("C D E");
    const auto path = ryncore::utility::UTF8to16((prefs / "First.song").string());
    // The headless file dialog answers with the path queued for it.
    rynui::testing::QueueFileDialogAnswer(path);
    // [save-song]
    song->Save(); // no file yet: asks for a name, then SaveToFile
    host.AddRecentFile(song->GetProjectFile());
    // [save-song end]
    EXPECT_FALSE(song->IsDirty());
    EXPECT_EQ(song->GetTitle(), u"First.song");

    host.CloseAnyOpenDocuments();
    host.Terminate();
}

} // namespace
