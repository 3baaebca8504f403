/*
 * Exercises the checked downcasts of the node classes: the cast itself, a dialog's look-up by node
 * ID, a message function bound to a member, and the search for an ancestor. Where a null or a
 * wrong type is not allowed, they are expected to end in the same error, so the tests share one
 * helper that runs a callable and compares what it throws. Raw pointers are taken from UI_NodeP
 * handles only to cast and compare, so a handle must stay in scope as long as its raw pointer is
 * used.
 */
#include "rynui/controls/UI_ControlView.h"
#include "rynui/ui/MessageFunctionAdapter.h"
#include "rynui/ui/UI_ArchivedDialog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace rynui::controls;
using rynui::ui::UI_ArchivedDialog;
using rynui::ui::UI_Container;
using rynui::ui::UI_Node;
using rynui::ui::UI_NodeP;

// Runs inAction and checks that it throws the invalid-type-conversion error.
void ExpectInvalidTypeConversion(const std::function<void()>& inAction)
{
    try
    {
        inAction();
        // Reached only when the action returned. The failure is non-fatal, so the caller's
        // remaining checks still run.
        ADD_FAILURE() << "no error thrown";
    }
    catch (const ryncore::Error& error)
    {
        EXPECT_EQ(error.GetLevel(), 1);
        // The key carries the default text after its '='; what() is expected to give that part
        // alone.
        EXPECT_EQ(error.GetKey(), "$$$/ryn/utility/Error/InvalidTypeConversion=Invalid type conversion.");
        EXPECT_EQ(error.GetNumber1(), 105);
        EXPECT_EQ(error.GetNumber2(), 21);
        EXPECT_TRUE(error.GetFlag());
        EXPECT_STREQ(error.what(), "Invalid type conversion.");
    }
}

// With a virtual function of its own, Extra takes the front of FancyButton in the usual object
// layouts. Without one it could be placed behind the polymorphic UI_TextButton, and the two
// addresses would agree.
struct Extra
{
    virtual ~Extra() = default;
    int mPayload = 7;
};

// A class whose To part does not start at the object's address.
class FancyButton : public Extra, public UI_TextButton
{
};

TEST(DynamicCastOrThrow, NullAndForeignPointersThrowInsteadOfYieldingNull)
{
    ExpectInvalidTypeConversion([] {
        UI_Node* none = nullptr;
        ryncore::utility::DynamicCastOrThrow<UI_TextButton>(none);
    });
    // Here the pointer is valid and only the class is wrong: a text edit is a node but no button.
    UI_NodeP edit(new UI_TextEdit);
    ExpectInvalidTypeConversion([&] { ryncore::utility::DynamicCastOrThrow<UI_Button>(edit.get()); });
}

TEST(DynamicCastOrThrow, DerivedObjectYieldsItsToPart)
{
    UI_NodeP node(new FancyButton);
    auto* button = ryncore::utility::DynamicCastOrThrow<UI_Button>(node.get());
    EXPECT_EQ(static_cast<UI_Node*>(button), node.get());
    // A cross cast to a sibling base goes through the complete object, so reading 7 shows that the
    // button pointer belongs to a real FancyButton.
    EXPECT_EQ(dynamic_cast<Extra*>(button)->mPayload, 7);
}

class DialogTest : public ::testing::Test
{
protected:
    // Builds root with NameField and a group, and OkButton inside the group, afresh for each test.
    // One ID thus sits directly under the root and the other a level deeper.
    void SetUp() override
    {
        UI_NodeP root(new UI_Container);
        UI_NodeP group(new UI_Container);
        UI_NodeP ok(new UI_TextButton);
        UI_NodeP name(new UI_TextEdit);
        ok->UI_SetNodeID("OkButton");
        name->UI_SetNodeID("NameField");
        static_cast<UI_Container*>(group.get())->ChildPushBack(ok);
        static_cast<UI_Container*>(root.get())->ChildPushBack(name);
        static_cast<UI_Container*>(root.get())->ChildPushBack(group);
        mDialog = std::make_unique<UI_ArchivedDialog>(root);
    }

    std::unique_ptr<UI_ArchivedDialog> mDialog;
};

TEST_F(DialogTest, NodeForIDIsFoundAnywhereInTheTreeAsItsClassOrABase)
{
    UI_TextButton* ok = mDialog->GetNodeForIDAs<UI_TextButton>("OkButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->UI_GetNodeID(), "OkButton");
    EXPECT_EQ(mDialog->GetNodeForIDAs<UI_Button>("OkButton"), ok);
    // The untyped look-up answers an unknown ID with null; the typed one turns it into an error.
    EXPECT_EQ(mDialog->GetNodeForID("Missing"), nullptr);
}

TEST_F(DialogTest, MissingOrMistypedNodeThrowsAndTheTreeKeepsItsNodes)
{
    ExpectInvalidTypeConversion([&] { mDialog->GetNodeForIDAs<UI_TextButton>("Missing"); });
    ExpectInvalidTypeConversion([&] { mDialog->GetNodeForIDAs<UI_TextButton>("NameField"); });
    // The failed look-up released its reference and no more: the node is still usable.
    EXPECT_EQ(mDialog->GetNodeForIDAs<UI_TextEdit>("NameField")->UI_GetNodeID(), "NameField");
}

// Keeps the senders as plain addresses in the order of delivery and owns none of them.
class Receiver
{
public:
    void Changed(UI_ControlChangedMessage* inMessage) { mSenders.push_back(inMessage->GetSender()); }
    std::vector<UI_Node*> mSenders;
};

TEST(MessageFunction, DeliversTheConcreteMessageToTheBoundMember)
{
    Receiver receiver;
    UI_NodeP button(new UI_TextButton);
    auto* control = static_cast<UI_ControlView*>(button.get());
    control->NotifyWhenChanged(rynui::ui::MakeMessageFunction(&Receiver::Changed, &receiver));
    control->SendControlMessages();
    // The second send must deliver again: one registration is not used up by the first message.
    control->SendControlMessages();
    EXPECT_EQ(receiver.mSenders, (std::vector<UI_Node*>{button.get(), button.get()}));
}

TEST(MessageFunction, MessageOfAnotherTypeThrowsBeforeTheMemberRuns)
{
    Receiver receiver;
    const auto function = rynui::ui::MakeMessageFunction(&Receiver::Changed, &receiver);
    UI_NodeP sender(new UI_InteractiveControlView);
    UI_InteractiveControlChangedMessage other(sender.get(), 3);
    // Called directly, without a control in between, so that the wrong message reaches the type
    // check. Had the member run, mSenders would hold an entry.
    ExpectInvalidTypeConversion([&] { (*function)(&other); });
    ExpectInvalidTypeConversion([&] { (*function)(nullptr); });
    EXPECT_TRUE(receiver.mSenders.empty());
}

TEST(FindAncestorOfType, SkipsTheStartNodeAndFindsTheNearestAncestor)
{
    UI_NodeP outer(new UI_TextEdit);
    UI_NodeP inner(new UI_TextEdit);
    UI_NodeP leaf(new UI_TextButton);
    static_cast<UI_Container*>(outer.get())->ChildPushBack(inner);
    static_cast<UI_Container*>(inner.get())->ChildPushBack(leaf);

    // True permits a null result; with false, as in the last check, a missing ancestor throws.
    EXPECT_EQ(leaf->FindAncestorOfType<UI_TextEdit>(true), inner.get());
    EXPECT_EQ(rynui::ui::FindAncestorOfType<UI_TextEdit>(true, inner.get()), outer.get());
    // The outermost text edit has no text-edit ancestor; itself does not count.
    EXPECT_EQ(outer->FindAncestorOfType<UI_TextEdit>(true), nullptr);
    ExpectInvalidTypeConversion([&] { outer->FindAncestorOfType<UI_TextEdit>(false); });
}

TEST(UI_Container, ChildrenKnowTheirParentUntilRemovedOrOrphaned)
{
    UI_NodeP child(new UI_TextButton);
    {
        UI_NodeP parent(new UI_Container);
        auto* container = static_cast<UI_Container*>(parent.get());
        container->ChildPushBack(child);
        EXPECT_EQ(child->UI_GetParentNode(), parent.get());
        EXPECT_EQ(container->ChildGet(0), child);
        UI_NodeP other(new UI_Container);
        // Added without being removed from the first container, the child must move: it has one
        // parent at a time.
        static_cast<UI_Container*>(other.get())->ChildPushBack(child);
        EXPECT_EQ(container->ChildSize(), 0u);
        EXPECT_EQ(child->UI_GetParentNode(), other.get());
    }
    // Both containers are gone; the child holds no pointer to either.
    EXPECT_EQ(child->UI_GetParentNode(), nullptr);
}

} // namespace
