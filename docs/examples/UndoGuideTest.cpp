// The guide's undo example: deeds, the undoer and the Undo and Redo commands, run as a test.

#include "GuideHost.h"

// [undo-includes]
#include "zyl/selection/Junction.h"
#include "zyl/selection/Manager.h"
#include "zyl/selection/Node.h"
#include "zyl/selection/Restorer.h"
#include "zyl/uisupport/CommandAttachment.h"
#include "zyl/undo/Deed.h"
#include "zyl/undo/MultiUndoer.h"
// [undo-includes end]

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kCmdUndo = 2001;
constexpr std::int32_t kCmdRedo = 2002;

// The host's data: clips with a gain each, selectable one by one.
struct Clip : zyl::selection::Node
{
    float gain = 1.0f;
};

class Clips : public zyl::selection::Junction
{
public:
    std::vector<std::unique_ptr<Clip>> clips;

    zyl::selection::NodeList AllSelectables() const override
    {
        zyl::selection::NodeList all;
        for (const auto& clip : clips)
            all.push_back(clip.get());
        return all;
    }
};

// [gain-deed]
// One undoable action: a new gain for a clip. The undoer calls RedoSelf when the deed is
// posted and at each redo, UndoSelf at each undo.
class SetGainDeed : public zyl::undo::Deed
{
public:
    SetGainDeed(Clip& ioClip, float inGain)
        : Deed(true, false, u"Gain Change"), mClip(ioClip), mOld(ioClip.gain), mNew(inGain)
    {
    }

private:
    void RedoSelf() override { mClip.gain = mNew; }
    void UndoSelf() override { mClip.gain = mOld; }

    Clip& mClip;
    float mOld;
    float mNew;
};

// Puts a selection back as it was when the restorer was made.
class SelectionRestorer : public zyl::selection::Restorer
{
public:
    explicit SelectionRestorer(zyl::selection::Manager& ioSelection)
        : mSelection(&ioSelection), mNodes(ioSelection.SelectedSelectables())
    {
    }
    void Restore() override
    {
        mSelection->Select(mNodes, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    }

private:
    boost::intrusive_ptr<zyl::selection::Manager> mSelection;
    zyl::selection::NodeList mNodes;
};

// Posts a gain change with the selection it had before and after, so that undo and redo
// bring the selection back too.
void ChangeGain(zyl::undo::MultiUndoer& ioUndoer, zyl::selection::Manager& ioSelection, Clip& ioClip, float inGain)
{
    auto deed = std::make_unique<SetGainDeed>(ioClip, inGain);
    deed->SetBeforeRestorer(new SelectionRestorer(ioSelection));
    deed->SetAfterRestorer(new SelectionRestorer(ioSelection));
    ioUndoer.PostDeed(std::move(deed));
}
// [gain-deed end]

// [undo-attachment]
// Undo and Redo as commands: enabled when there is a deed to take back or bring back, with
// the menu text naming it ("Undo Gain Change").
class UndoAttachment : public zyl::uisupport::CommandAttachment
{
public:
    explicit UndoAttachment(zyl::undo::MultiUndoer& inUndoer) : mUndoer(inUndoer) {}

private:
    bool DoHandleCommand(std::int32_t inCommand) override
    {
        if (inCommand == kCmdUndo)
            mUndoer.Undo();
        else if (inCommand == kCmdRedo)
            mUndoer.Redo();
        else
            return false;
        return true;
    }

    bool DoCommandEnabled(std::int32_t inCommand, bool& outEnabled, bool& outChecked,
        ryncore::UTF16String& outText) override
    {
        if (inCommand != kCmdUndo && inCommand != kCmdRedo)
            return false;
        const zyl::undo::Deed* deed = inCommand == kCmdUndo ? mUndoer.CouldUndoDeed() : mUndoer.CouldRedoDeed();
        outEnabled = deed != nullptr;
        outChecked = false;
        if (deed != nullptr)
            outText = inCommand == kCmdUndo ? deed->GetUndoDescription() : deed->GetRedoDescription();
        return true;
    }

    zyl::undo::MultiUndoer& mUndoer;
};
// [undo-attachment end]

TEST(UndoGuide, UndoAndRedoCommandsTakeBackTheDeedAndItsSelection)
{
    guide::UseScratchPreferences();
    guide::HostApp<> host;
    ASSERT_TRUE(guide::Start(host));

    Clips clips;
    clips.clips.push_back(std::make_unique<Clip>());
    clips.clips.push_back(std::make_unique<Clip>());
    Clip& first = *clips.clips[0];

    // [undo-wiring]
    // 100 levels: a history of up to 99 deeds. The undoer is counted: an intrusive pointer holds it.
    boost::intrusive_ptr<zyl::undo::MultiUndoer> undoer(new zyl::undo::MultiUndoer(100));
    boost::intrusive_ptr<zyl::selection::Manager> selection(new zyl::selection::Manager(&clips));
    UndoAttachment undoCommands(*undoer);
    host.AddAttachment(&undoCommands);
    // [undo-wiring end]

    selection->Select({&first}, zyl::selection::kDeselectOthers, zyl::selection::kDontSuppressMessages);
    ChangeGain(*undoer, *selection, first, 0.5f);
    EXPECT_EQ(first.gain, 0.5f);

    bool enabled = false;
    bool checked = false;
    ryncore::UTF16String text;
    ASSERT_TRUE(zyl::uisupport::CommandHandlerBase::CallEnablementChain(kCmdUndo, enabled, checked, text));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(text, u"Undo Gain Change");

    selection->DeselectAll();
    zyl::uisupport::CommandHandlerBase::CallCommandChain(kCmdUndo);
    EXPECT_EQ(first.gain, 1.0f);
    EXPECT_TRUE(selection->Selected(&first));
    zyl::uisupport::CommandHandlerBase::CallCommandChain(kCmdRedo);
    EXPECT_EQ(first.gain, 0.5f);

    host.RemoveAttachment(&undoCommands);
    host.Terminate();
}

} // namespace
