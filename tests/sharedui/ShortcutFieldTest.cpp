/*
 * Sends built key and mouse events straight to a shortcut field and checks what it stores,
 * announces, invalidates and draws, then checks the adapter through which layouts create the
 * field. Key tests run from KeyDown() through Key() into the field and read the outcome back with
 * Value() and mMessages. Drawing tests compare the recorded surface calls as text, so geometry,
 * colours and call order all count. Setting a value or the disabled state can invalidate the field
 * too, so tests clear the recorded rectangles just before the step they measure.
 */
#include "ShortcutTestSupport.h"

#include "zyl/sharedui/ShortcutField.h"

#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/testing/Testing.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/ui/MouseEvent.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace shortcuttest;
using rynui::ui::MouseEvent;
using zyl::sharedui::ShortcutField;
using zyl::sharedui::ShortcutFieldAdapter;

// A field in a window-less tree, 80 by 19, drawing on the recording surface and counting
// its change messages.
class ShortcutFieldTest : public ::testing::Test
{
protected:
    // The callback captures this and counts into the fixture, so the field must not send messages
    // once the fixture is gone.
    ShortcutFieldTest() : mField(new ShortcutField)
    {
        // The origin is not zero, yet the paint and redraw expectations start at (0, 0): they hold
        // only for coordinates relative to the field itself.
        mField->UI_SetLocalRectF(ryncore::geom::FloatRect(10.0f, 20.0f, 80.0f, 19.0f));
        mField->UI_SetDrawSupplier(&mSupplier);
        mField->NotifyWhenChanged(boost::make_shared<rynui::ui::MessageFunction>(
            [this](rynui::ui::MessageT<rynui::ui::UI_Node>* inMessage) {
                // Checked on each message, so a change announced in the name of another node fails
                // whichever test caused it.
                EXPECT_EQ(inMessage->GetSender(), mField.get());
                ++mMessages;
            }));
    }

    // Goes to the field directly, without focus or dispatch, so the result is the field's own
    // answer: true for a handled key, false for one it passes on.
    bool Key(const KeyboardEvent& inEvent) { return mField->UI_DoKeyboardEvent(mField.get(), inEvent); }

    // Drops the result of GetKeyboardCode, so callers recognise an empty field by code 0. Tests
    // that care about the returned bool call GetKeyboardCode themselves.
    std::pair<KeyboardCode, unsigned char> Value() const
    {
        KeyboardCode code;
        ryncore::utility::ModifierFlags modifiers;
        mField->GetKeyboardCode(code, modifiers);
        return {code, modifiers.Get()};
    }

    // Paints the whole field in its own coordinates and returns one string for each recorded call,
    // in drawing order.
    std::vector<std::string> Paint()
    {
        return rynui::testing::Paint(*mField, ryncore::geom::IntRect(0, 0, 80, 19));
    }

    // Declared before mField and so destroyed after it, because the field is given this object's
    // address.
    rynui::pictor::RecordingSupplier mSupplier;
    boost::intrusive_ptr<ShortcutField> mField;
    // Runs on through a test; a loop over several cases must set it back to 0 for each one.
    int mMessages = 0;
};

// The key code and the system code must be given to match. In the cases below a key made with the
// extended flag has a negative system code, such as -0x25 for Left Arrow. The text stays empty for
// keys that type nothing.
KeyboardEvent KeyDown(KeyboardCode inCode, unsigned char inModifiers, std::int16_t inOSCode,
    ryncore::UTF16String inCharacters = {})
{
    return KeyboardEvent(KeyboardEvent::kKeyDown, inCode, inModifiers, false, inOSCode, std::move(inCharacters));
}

// Handled and captured are separate answers: Space is handled, so it goes no further, yet it is
// not stored.
struct CaptureCase
{
    const char* name;
    KeyboardEvent event;
    // The expected return value of the field's keyboard handler.
    bool handled;
    // Whether the key should become the field's value, which also means exactly one change
    // message.
    bool captured;
};

// Each row takes one of three ways: passed on (false, false), swallowed (true, false) or stored
// (true, true). No row is stored without being handled.
TEST_F(ShortcutFieldTest, CapturesKeyDownsButPassesTabAndSwallowsSpaceModifiersAndLocks)
{
    const CaptureCase cases[] = {
        {"Tab", KeyDown(Control(3), 0, 0x09), false, false},
        {"Shift+Tab", KeyDown(Control(3), kShift, 0x09), false, false},
        {"Space", KeyDown(Control(1), 0, 0x20, u" "), true, false},
        {"unknown key", KeyDown(KeyboardCode(0xFFFF), 0, 0x07), true, false},
        {"Shift alone", KeyDown(Control(49), kShift, 0x10), true, false},
        {"Control alone", KeyDown(Control(50), kCtrl, 0x11), true, false},
        {"Alt alone", KeyDown(Control(51), 0x10, 0x12), true, false},
        {"Num Lock", KeyDown(Control(46, true), 0, -0x90), true, false},
        {"Caps Lock", KeyDown(Control(47), 0, 0x14), true, false},
        {"Enter", KeyDown(Control(4), 0, 0x0D, u"\r"), true, true},
        {"Esc", KeyDown(Control(6), 0, 0x1B, u"\x1b"), true, true},
        {"F5", KeyDown(Control(11), 0, 0x74), true, true},
        {"Alt+Left Arrow", KeyDown(Control(42, true), 0x10, -0x25), true, true},
        {"Num 7", KeyDown(KeyboardCode(0xC0000037), 0, 0x67, u"7"), true, true},
    };
    for (const CaptureCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties the field for each case; otherwise a swallowed key would leave the code of an
        // earlier case in place and look captured. The counter is reset after this call, so it
        // covers the key event alone.
        mField->SetKeyboardCode(KeyboardCode(0), 0);
        mMessages = 0;
        EXPECT_EQ(Key(c.event), c.handled);
        // Code 0 stands for an empty field, so any other code shows that the key was stored.
        const bool captured = Value().first != KeyboardCode(0);
        EXPECT_EQ(captured, c.captured);
        EXPECT_EQ(mMessages, c.captured ? 1 : 0);
        // Swallowed and passed keys have nothing to compare, since the field stays at code 0. For
        // a stored key both the code and the modifiers must be those of the event.
        if (c.captured)
        {
            EXPECT_EQ(Value().first, c.event.GetCode());
            EXPECT_EQ(Value().second, c.event.GetModKey().Get());
        }
    }
}

TEST_F(ShortcutFieldTest, CtrlShiftKStoresTheKeyWithBothFlagsAndAnnouncesOnce)
{
    // With Ctrl held, K types the control character 0x0B. The stored code must still be that of
    // the letter K, so it has to come from the event's key code and not from its text.
    EXPECT_TRUE(Key(KeyDown(Char(u'K'), kCtrl | kShift, 'K', u"\x0b")));

    KeyboardCode code;
    ryncore::utility::ModifierFlags modifiers;
    EXPECT_TRUE(mField->GetKeyboardCode(code, modifiers));
    EXPECT_EQ(code, Char(u'K'));
    // Both bits must arrive together: 0x04 | 0x02 gives 0x06.
    EXPECT_EQ(modifiers.Get(), kCtrl | kShift);
    EXPECT_EQ(mMessages, 1);
}

TEST_F(ShortcutFieldTest, EventsOtherThanKeyDownAreHandledAndChangeNothing)
{
    // Starts from Ctrl+F5, so storing the Shift+Q events below would change both the code and the
    // modifiers.
    mField->SetKeyboardCode(Control(11), kCtrl);
    for (const KeyboardEvent::Action action : {KeyboardEvent::kKeyUp, KeyboardEvent::kCharacters})
    {
        // The result is true although nothing is stored: the field keeps these events from going
        // on to others.
        EXPECT_TRUE(Key(KeyboardEvent(action, Char(u'Q'), kShift, false, 'Q', u"Q")));
        EXPECT_EQ(Value().first, Control(11));
        EXPECT_EQ(Value().second, kCtrl);
    }
    // Tab passes on whatever its action.
    EXPECT_FALSE(Key(KeyboardEvent(KeyboardEvent::kKeyUp, Control(3), 0, false, 0x09)));
    // Covers the whole test, so the SetKeyboardCode call at its start must not have sent a message
    // either.
    EXPECT_EQ(mMessages, 0);
}

TEST_F(ShortcutFieldTest, SetKeyboardCodeShowsOrClearsWithoutAMessage)
{
    KeyboardCode code;
    ryncore::utility::ModifierFlags modifiers;
    // A new field holds no shortcut, which GetKeyboardCode reports by returning false.
    EXPECT_FALSE(mField->GetKeyboardCode(code, modifiers));

    // Drops what the set-up may have invalidated, so the single rectangle counted below belongs to
    // the new value.
    rynui::testing::ClearInvalidatedRects(*mField);
    mField->SetKeyboardCode(Control(38), kShift);
    EXPECT_TRUE(mField->GetKeyboardCode(code, modifiers));
    EXPECT_EQ(code, Control(38));
    EXPECT_EQ(modifiers.Get(), kShift);
    EXPECT_EQ(rynui::testing::InvalidatedRects(*mField).size(), 1u);

    // Code 0 is the way to clear the field; afterwards GetKeyboardCode returns false again, as for
    // a new one.
    mField->SetKeyboardCode(KeyboardCode(0), 0);
    EXPECT_FALSE(mField->GetKeyboardCode(code, modifiers));
    EXPECT_EQ(mMessages, 0);
}

TEST_F(ShortcutFieldTest, APrimaryPressOnAnEnabledFieldTakesTheFocus)
{
    // Lies inside the field in its own coordinates. In the parent's it would fall outside, as the
    // field begins at (10, 20) there.
    const ryncore::geom::FloatPoint at(5.0f, 5.0f);
    // Button and action are varied one at a time: a right press, then a left release. Both must be
    // refused and leave the focus elsewhere.
    EXPECT_FALSE(mField->UI_DoMouseEvent(mField.get(), MouseEvent(MouseEvent::kButtonDown, MouseEvent::kRightButton, at)));
    EXPECT_FALSE(mField->UI_DoMouseEvent(mField.get(), MouseEvent(MouseEvent::kButtonUp, MouseEvent::kLeftButton, at)));
    EXPECT_NE(rynui::testing::KeyboardFocusNode(), mField.get());

    // The same left press that succeeds further down is refused while the field is disabled, so
    // the disabled state alone decides here.
    mField->UI_SetDisabled(true);
    EXPECT_FALSE(mField->UI_DoMouseEvent(mField.get(), MouseEvent(MouseEvent::kButtonDown, MouseEvent::kLeftButton, at)));
    EXPECT_NE(rynui::testing::KeyboardFocusNode(), mField.get());

    mField->UI_SetDisabled(false);
    // Cleared after enabling, because a change of the disabled state may redraw as well. What is
    // recorded from here on comes from the press.
    rynui::testing::ClearInvalidatedRects(*mField);
    EXPECT_TRUE(mField->UI_DoMouseEvent(mField.get(), MouseEvent(MouseEvent::kButtonDown, MouseEvent::kLeftButton, at)));
    EXPECT_EQ(rynui::testing::KeyboardFocusNode(), mField.get());
    // Gaining the focus redraws the whole field.
    const std::vector<ryncore::geom::IntRect> invalid = rynui::testing::InvalidatedRects(*mField);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0], ryncore::geom::IntRect(0, 0, 80, 19));
}

// The headless theme's colour of index i is the grey (i mod 256) / 255.
TEST_F(ShortcutFieldTest, AnEmptyFieldDrawsOnlyItsInsetFrameAndBackground)
{
    // The inset is 2 on each side: 80 - 4 = 76 wide and 19 - 4 = 15 high, with a pen of width 2.
    // By the grey rule above, 0.0862745 is 22 / 255 and 0.0784314 is 20 / 255, so background and
    // frame use different theme indices. Without a shortcut there is no DrawText and no second
    // saved state.
    EXPECT_EQ(Paint(), (std::vector<std::string>{
                           "SaveState()",
                           "ClipRect(0,0,80,19)",
                           "FillPath(path(rect(2,2,76,15)), brush(0.0862745,0.0862745,0.0862745,1))",
                           "StrokePath(path(rect(2,2,76,15)), pen(0.0784314,0.0784314,0.0784314,1,2))",
                           "RestoreState()",
                       }));
}

TEST_F(ShortcutFieldTest, AFocusedFieldDrawsAWideUninsetFrameAndTheCentredShortcutText)
{
    mField->SetKeyboardCode(Char(u'K'), kCtrl | kShift);
    // Focus is given directly, without a mouse press, so this test does not depend on the mouse
    // handling.
    mField->UI_GainKeyboardFocus();
    // Focus drops the inset, doubles the pen from 2 to 4 and changes the frame grey from 20 / 255
    // to 18 / 255, while the background stays at 22 / 255. The text is drawn in a saved and
    // clipped state of its own, after the frame, in grey 24 / 255.
    EXPECT_EQ(Paint(), (std::vector<std::string>{
                           "SaveState()",
                           "ClipRect(0,0,80,19)",
                           "FillPath(path(rect(0,0,80,19)), brush(0.0862745,0.0862745,0.0862745,1))",
                           "StrokePath(path(rect(0,0,80,19)), pen(0.0705882,0.0705882,0.0705882,1,4))",
                           "RestoreState()",
                           "SaveState()",
                           "ClipRect(0,0,80,19)",
                           "DrawText(\"Ctrl+Shift+K\", 4,12.8, font(Tahoma,11), brush(0.0941176,0.0941176,0.0941176,1))",
                           "RestoreState()",
                       }));
}

TEST_F(ShortcutFieldTest, DisablingTakesTheDisabledColoursAndRedraws)
{
    mField->SetKeyboardCode(Control(11), 0);
    // Setting F5 has just invalidated the field, so this must come between that and the disabling
    // for the count of 1 to hold.
    rynui::testing::ClearInvalidatedRects(*mField);
    mField->UI_SetDisabled(true);
    EXPECT_EQ(rynui::testing::InvalidatedRects(*mField).size(), 1u);
    const std::vector<std::string> calls = Paint();
    // Five calls for background and frame plus four for the text make nine. The check must stop
    // the test on failure, since calls are read by index up to 7.
    ASSERT_EQ(calls.size(), 9u);
    // Disabled greys are 23 / 255 for the background, 24 / 255 for the frame and 25 / 255 for the
    // text. The field has no focus, so the inset of 2 and the thin pen remain.
    EXPECT_EQ(calls[2], "FillPath(path(rect(2,2,76,15)), brush(0.0901961,0.0901961,0.0901961,1))");
    EXPECT_EQ(calls[3], "StrokePath(path(rect(2,2,76,15)), pen(0.0941176,0.0941176,0.0941176,1,2))");
    EXPECT_EQ(calls[7], "DrawText(\"F5\", 4,12.8, font(Tahoma,11), brush(0.0980392,0.0980392,0.0980392,1))");

    mField->UI_SetDisabled(false);
    // The background returns to 22 / 255, so the colours follow the present state and are not
    // fixed by the first disabling.
    EXPECT_EQ(Paint()[2], "FillPath(path(rect(2,2,76,15)), brush(0.0862745,0.0862745,0.0862745,1))");
}

TEST(ShortcutFieldAdapterTest, IsRegisteredUnderItsClassNameBelowInteractiveControls)
{
    const ShortcutFieldAdapter& adapter = ShortcutFieldAdapter::Get();
    // Compares addresses: the lookup by name must find the very object that Get() returns, not an
    // equal one.
    EXPECT_EQ(rynui::ui::UI_NodeAdapterBase::Find("zyl::ShortcutField"), &adapter);
    EXPECT_EQ(adapter.GetBaseAdapter(), rynui::ui::GetUI_InteractiveControlViewAdapter());
    EXPECT_TRUE(adapter.IsPublic());
    EXPECT_FALSE(adapter.IsAbstract());
    // The field adds no settings of its own to a layout, so its position and id come from the
    // sections of its base classes.
    EXPECT_TRUE(adapter.ListSectionKeys().empty());
    EXPECT_FALSE(adapter.LaysOutChildren());
    // The same 80 by 19 that the fixture gives its field.
    EXPECT_EQ(adapter.GetDefaultSize().x, 80.0f);
    EXPECT_EQ(adapter.GetDefaultSize().y, 19.0f);
    EXPECT_NE(dynamic_cast<ShortcutField*>(adapter.CreateNode().get()), nullptr);
}

TEST(ShortcutFieldAdapterTest, ALayoutBuildsAFieldByClassName)
{
    // The smallest useful layout: a root that names its adapter, one UI_Node section carrying the
    // id, and no children. Each count must agree with its entries, so count 1 goes with the single
    // section-0.
    const std::string layout =
        "<?xml version='1.0'?><prop.map version='4'><prop.list>"
        "<prop.pair><key>UINodeArchive</key><int type='signed' size='32'>1</int></prop.pair>"
        "<prop.pair><key>root</key><prop.list>"
        "<prop.pair><key>adapter</key><string>zyl::ShortcutField</string></prop.pair>"
        "<prop.pair><key>sections</key><prop.list>"
        "<prop.pair><key>count</key><int type='signed' size='32'>1</int></prop.pair>"
        "<prop.pair><key>section-0</key><prop.list>"
        "<prop.pair><key>sectionName</key><string>UI_Node</string></prop.pair>"
        "<prop.pair><key>id</key><string>ShortcutField</string></prop.pair>"
        "</prop.list></prop.pair></prop.list></prop.pair>"
        "<prop.pair><key>children</key><prop.list>"
        "<prop.pair><key>count</key><int type='signed' size='32'>0</int></prop.pair></prop.list></prop.pair>"
        "</prop.list></prop.pair></prop.list></prop.map>";
    // Build fills this with plain pointers that own nothing; they are good only while root keeps
    // the tree alive.
    std::map<ryncore::UTF8String, rynui::ui::UI_Node*> ids;
    // No draw supplier is passed, as nothing is painted here.
    const rynui::ui::UI_NodeP root = rynui::ui::UI_NodeBuilder(layout).Build(nullptr, ids);
    EXPECT_NE(dynamic_cast<ShortcutField*>(root.get()), nullptr);
    // Indexing a missing id adds a null entry, so an id that was not registered shows as a failed
    // comparison and not as an exception.
    EXPECT_EQ(ids["ShortcutField"], root.get());
}

} // namespace
