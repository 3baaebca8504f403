/*
 * Edits shortcuts directly in the key command manager's table while a dialog passes in selections,
 * captured keys and button clicks. The constructor snapshots the table, then LoadShortcutSets
 * lists the sets and loads the current one, entry 0 being the default set. An assignment or
 * removal made on the default set goes through LeaveDefaultSet, which tries to save a copy and
 * make it current. Other edits stay in the table until a set is saved. Finish ends the session by
 * saving the current set or loading the snapshot back.
 */
#include "zyl/sharedui/ShortcutEditor.h"

#include "zyl/sharedui/ShortcutSets.h"
#include "zyl/uisupport/CommandRegistry.h"
#include "zyl/uisupport/KeyCommandManager.h"

#include "rynui/dialogs/Messagebox.h"
#include "rynui/dialogs/SimpleDialogs.h"
#include "rynui/ui/KeyboardEvent.h"

#include "ryncore/config/ClientInfo.h"
#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/debug/Contract.h"
#include "ryncore/utility/ReplaceInString.h"
#include "ryncore/utility/UTFString.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace zyl::sharedui {

using ryncore::UTF16String;
using rynui::ui::KeyboardCode;
using rynui::ui::KeyboardEvent;
using uisupport::CommandRegistry;
using uisupport::KeyCommand;
using uisupport::KeyCommandManager;

namespace {

constexpr const char* kDefaultSetKey = "$$$/zyl/sharedui/ShortcutDialog/DefaultSet=Default Set (read-only)";
constexpr const char* kShortcutSetKey = "$$$/zyl/sharedui/ShortcutDialog/ShortcutSet=Shortcut Set";
constexpr const char* kNameKey = "$$$/zyl/sharedui/ShortcutDialog/Name=Name:";
constexpr const char* kShortcutsKey = "$$$/zyl/sharedui/ShortcutDialog/Shortcuts=Shortcuts";
constexpr const char* kAlreadyExistsKey =
    "$$$/zyl/sharedui/ShortcutDialog/ShortCutSetAlreadyExists=A shortcut set with the entered name already exists.";
constexpr const char* kCouldNotSaveKey =
    "$$$/zyl/sharedui/ShortcutDialog/CouldNotSaveShortcutSet=Could not save shortcut set.";
constexpr const char* kDeleteQuestionKey =
    "$$$/zyl/sharedui/ShortcutDialog/DeleteShortcutSet=Are you sure you want to delete the current shortcut set? "
    "This cannot be undone.";
constexpr const char* kInUseQuestionKey =
    "$$$/zyl/sharedui/ShortcutDialog/ShortcutAlreadyInUse=The selected shortcut is already in use. Would you like to "
    "overwrite the existing keyboard shortcut?";
constexpr const char* kCustomSetKey = "$$$/zyl/sharedui/ShortcutDialog/CustomSet=Custom";
constexpr const char* kCustomSetWithNumberKey = "$$$/zyl/sharedui/ShortcutDialog/CustomSetWithNumber=Custom @SETNUM";
// With number 2, "Custom @SETNUM" becomes "Custom 2". A text that holds only "Custom" gives the
// same result through the appended space and number.
constexpr const char16_t* kSetNumberMark = u"@SETNUM";

// The message boxes' buttons, default buttons and icons; 2 is the affirmative answer.
constexpr std::int32_t kQuestionButtons = rynui::dialogs::messagebox::kYesNoButtonSet;
constexpr std::int32_t kMessageButtons = rynui::dialogs::messagebox::kOKButtonSet;
constexpr std::int32_t kYes = 2;

const KeyboardCode kNoKey(0);
constexpr auto kKeyDown = KeyboardEvent::kKeyDown;

UTF16String Localize(const char* inKey)
{
    return ryncore::config::LocalizeString(inKey);
}

// A numbered custom-set name; a translation without the mark gets the number appended.
UTF16String NumberedName(std::size_t inNumber)
{
    UTF16String text = Localize(kCustomSetWithNumberKey);
    const UTF16String number = ryncore::utility::NumberToString(static_cast<std::int64_t>(inNumber));
    const UTF16String mark(kSetNumberMark);
    if (text.find(mark) == UTF16String::npos)
        return text + u" " + number;
    ryncore::utility::ReplaceAllStringInString(text, mark, number);
    return text;
}

// Compares key and modifiers only. Key type and repeat flag are left out, so a command's press
// mapping and its hold mapping both match the same shortcut.
bool Holds(const KeyCommand& inCommand, const ShortcutEditor::Shortcut& inShortcut)
{
    return inCommand.GetKeyboardCode() == inShortcut.first && inCommand.GetModifiers() == inShortcut.second;
}

// Takes the shortcut from the command, hold mappings and duplicates of a key map included.
void RemoveEveryBinding(std::int32_t inCommandID, const ShortcutEditor::Shortcut& inShortcut)
{
    KeyCommandManager& manager = KeyCommandManager::Get();
    std::vector<const KeyCommand*> bound;
    manager.GetShortcutList(inCommandID, bound);
    // Key type and repeat flag are copied out first, so that no command from the manager's list is
    // read once the removals have begun.
    std::vector<std::pair<KeyboardEvent::Action, bool>> doomed;
    for (const KeyCommand* command : bound)
    {
        if (Holds(*command, inShortcut))
            doomed.emplace_back(command->GetKeyType(), command->GetIsRepeat());
    }
    for (const auto& [action, repeat] : doomed)
        manager.RemoveKeyMapping(inCommandID, inShortcut.first, inShortcut.second, action, nullptr, repeat);
}

} // namespace

ShortcutEditorListener::~ShortcutEditorListener() = default;

// The snapshot has to come before LoadShortcutSets, which loads a set into the live table. No
// destructor runs for an object whose constructor throws, so the catch block must put the table
// back itself.
ShortcutEditor::ShortcutEditor(const UTF16String& inCurrentSetName, const ryncore::UTF8String& inDefaultKeyMap,
    const ShortcutMessageOwner& inDialog, const ShortcutMessageOwner& inWorkspace)
    : mFieldKey(kNoKey, 0),
      mDefaultKeyMap(inDefaultKeyMap),
      mInitialSetName(inCurrentSetName),
      mCurrentSetName(inCurrentSetName),
      mDialog(inDialog),
      mWorkspace(inWorkspace)
{
    // Cancel restores the whole table, the key commands filed under contexts too.
    KeyCommandManager::Get().SaveAllKeyMappingsToBuffer(mSavedKeyMap);
    try
    {
        LoadShortcutSets();
    }
    catch (...)
    {
        // An editor that cannot be made leaves the user's shortcuts as they were.
        RestoreTable();
        // RestoreTable has dealt with its own errors by now, so this passes on the loading error
        // even when the restore failed too.
        throw;
    }
}

// Lets no exception out, which makes it usable inside a catch block. Finish loads the same buffer
// directly and lets an error reach its caller.
void ShortcutEditor::RestoreTable() const
{
    try
    {
        KeyCommandManager::Get().LoadKeyMappingsFromBuffer(mSavedKeyMap);
    }
    catch (...)
    {
        // The manager's own snapshot reads back; should it not, the first error is the one
        // to report.
    }
}

// Reads the folder again and finds the current set by name, since an index from an earlier listing
// may no longer fit. A name that matches no entry leaves the index at 0, and the default key map
// is loaded.
void ShortcutEditor::LoadShortcutSets()
{
    mSessionOnly = false;
    mSetNames.assign(1, Localize(kDefaultSetKey));
    mSetFileNames.assign(1, UTF16String());
    mSetIndex = 0;
    for (const ShortcutSets::Entry& set : ShortcutSets::List())
    {
        // Both lists grow together, so one index serves a set's name and its file. With the
        // default set and two files listed, the second file's set gets index 3 - 1 = 2.
        mSetNames.push_back(set.name);
        mSetFileNames.push_back(set.fileName);
        if (set.name == mCurrentSetName)
            mSetIndex = static_cast<int>(mSetNames.size()) - 1;
    }
    try
    {
        LoadCurrentSet();
    }
    catch (...)
    {
        // The listener is told on failure as well, because LoadCurrentSet has by then moved the
        // selection back to the default set.
        AnnounceSetLoaded();
        throw;
    }
    AnnounceSetLoaded();
}

void ShortcutEditor::AnnounceSetLoaded()
{
    if (mListener != nullptr)
        mListener->ShortcutSetLoaded();
}

void ShortcutEditor::LoadCurrentSet()
{
    KeyCommandManager& manager = KeyCommandManager::Get();
    if (mSetIndex == 0)
    {
        manager.LoadKeyMappingsFromBuffer(mDefaultKeyMap);
        return;
    }
    try
    {
        // GetFolder creates a missing folder and can throw, so it belongs inside the try along
        // with the reading of the file.
        const ryncore::filesupport::File file(ShortcutSets::GetFolder(), mSetFileNames[mSetIndex]);
        manager.LoadKeyMappings(file);
    }
    catch (...)
    {
        // A set that cannot be read must not stay current: OK would write the emptied table
        // over the user's file.
        mCurrentSetName.clear();
        mSetIndex = 0;
        // The fallback has a try of its own, so that the rethrow below still reports why the set
        // itself could not be read.
        try
        {
            manager.LoadKeyMappingsFromBuffer(mDefaultKeyMap);
        }
        catch (...)
        {
        }
        throw;
    }
}

void ShortcutEditor::SetChosen(int inIndex)
{
    RYN_REQUIRE(inIndex >= 0 && static_cast<std::size_t>(inIndex) < mSetNames.size());
    // The index is turned into a name before the reload, which rebuilds the lists and may shift
    // the positions. The default set is chosen as an empty name.
    mCurrentSetName = inIndex != 0 ? mSetNames[inIndex] : UTF16String();
    LoadShortcutSets();
}

// Copies the node, so the caller's object need not outlive the call. Null means that nothing is
// selected.
void ShortcutEditor::SelectionChanged(const Node* inNode)
{
    mHasNode = inNode != nullptr;
    mCurrentNode = mHasNode ? *inNode : Node();
    UpdateShortcutPopup();
}

void ShortcutEditor::UpdateShortcutPopup()
{
    mShownShortcuts.clear();
    if (IsCommandSelected())
    {
        std::vector<const KeyCommand*> bound;
        KeyCommandManager::Get().GetShortcutList(mCurrentNode.id, bound);
        for (const KeyCommand* command : bound)
        {
            // A repeatable command has two mappings for one shortcut, a press and a repeat.
            // Skipping the repeat keeps that shortcut from being listed twice.
            if (!command->GetIsRepeat())
                mShownShortcuts.emplace_back(command->GetKeyboardCode(), command->GetModifiers());
        }
    }
    // The first shortcut is preselected, and -1 stands for an empty list. ShowSelectedShortcut
    // relies on this and does not index the list when it is negative.
    mShortcutIndex = mShownShortcuts.empty() ? -1 : 0;
    ShowSelectedShortcut();
}

void ShortcutEditor::ShowSelectedShortcut()
{
    mFieldKey = mShortcutIndex < 0 ? Shortcut(kNoKey, 0) : mShownShortcuts[mShortcutIndex];
}

void ShortcutEditor::ShortcutChosen(int inIndex)
{
    // The size is cast to int because -1 is a legal choice here; compared with an unsigned size it
    // would turn into a huge number and be refused. With three shortcuts shown, -1 to 2 are
    // accepted.
    RYN_REQUIRE(inIndex >= -1 && inIndex < static_cast<int>(mShownShortcuts.size()));
    mShortcutIndex = inIndex;
    ShowSelectedShortcut();
}

// Leaves mShortcutIndex alone, so RemoveClicked still acts on the shortcut chosen in the popup and
// not on the key just typed.
void ShortcutEditor::ShortcutCaptured(const KeyboardCode& inCode, const ryncore::utility::ModifierFlags& inModifiers)
{
    mFieldKey = Shortcut(inCode, inModifiers);
    mShortcutTyped = true;
}

bool ShortcutEditor::IsFieldEnabled() const
{
    return mHasNode;
}

// ShortcutCaptured raises mShortcutTyped and ShortcutsEdited drops it, so after an edit another
// key must be captured before Assign is offered again.
bool ShortcutEditor::IsAssignEnabled() const
{
    // A group takes no shortcut, so a key captured on one is never offered.
    return IsCommandSelected() && mShortcutTyped && mFieldKey.first != kNoKey;
}

// Needs no test for a group: UpdateShortcutPopup lists nothing for one, which keeps the index at
// -1.
bool ShortcutEditor::IsRemoveEnabled() const
{
    return mHasNode && mShortcutIndex >= 0;
}

bool ShortcutEditor::IsDeleteEnabled() const
{
    return mSetIndex > 0;
}

bool ShortcutEditor::IsShortcutPopupEnabled() const
{
    return !mShownShortcuts.empty();
}

bool ShortcutEditor::IsCommandSelected() const
{
    return mHasNode && !mCurrentNode.isGroup;
}

// Takes the shortcut away from the commands that ConfirmOverwrite collected, then binds it to the
// selected command. A refusal returns before any mapping is touched.
void ShortcutEditor::AssignClicked()
{
    // As the disabled button would: no copy of the default set for an edit that cannot be.
    if (!IsAssignEnabled())
        return;
    if (mSetIndex <= 0)
        LeaveDefaultSet();
    const std::int32_t cmdID = mCurrentNode.id;
    const Shortcut shortcut = mFieldKey;
    std::vector<std::int32_t> holders;
    if (!ConfirmOverwrite(cmdID, shortcut, holders))
        return;

    for (const std::int32_t holder : holders)
        RemoveEveryBinding(holder, shortcut);
    KeyCommandManager& manager = KeyCommandManager::Get();
    // Both of the command's own mappings go first, so assigning a shortcut it already has does not
    // add it twice.
    manager.RemoveKeyMapping(cmdID, shortcut.first, shortcut.second, kKeyDown, nullptr, false);
    manager.RemoveKeyMapping(cmdID, shortcut.first, shortcut.second, kKeyDown, nullptr, true);
    manager.AddKeyMapping(cmdID, shortcut.first, shortcut.second, kKeyDown, nullptr, false);
    const CommandRegistry& registry = CommandRegistry::Get();
    UTF16String commandName;
    UTF16String description;
    bool repeatable = false;
    if (!registry.CommandLookup(cmdID, commandName, description, repeatable))
        ryncore::debug::ContractFailure("registry.CommandLookup(cmdID, commandName, description, repeatable)",
            "..\\..\\sharedui\\src\\ShortcutDialog", 679);
    // The repeat mapping is a second entry beside the press, and only commands registered as
    // repeatable get one.
    if (repeatable)
        manager.AddKeyMapping(cmdID, shortcut.first, shortcut.second, kKeyDown, nullptr, true);

    ShortcutsEdited();
}

// Collects in ioHolders the other commands that hold the shortcut and asks about each. With no
// other holder the answer is true and no question appears. The command being assigned is skipped,
// since its own binding is no conflict.
bool ShortcutEditor::ConfirmOverwrite(
    std::int32_t inCommandID, const Shortcut& inShortcut, std::vector<std::int32_t>& ioHolders) const
{
    const CommandRegistry& registry = CommandRegistry::Get();
    bool overwrite = true;
    for (auto entry = registry.RegistryBegin(); entry != registry.RegistryEnd(); ++entry)
    {
        if (entry->first == inCommandID)
            continue;
        std::vector<const KeyCommand*> bound;
        KeyCommandManager::Get().GetShortcutList(entry->first, bound);
        // Testing for any match counts a command once, so one bound by both a press and a repeat
        // mapping raises a single question.
        if (std::none_of(bound.begin(), bound.end(),
                [&inShortcut](const KeyCommand* inBound) { return Holds(*inBound, inShortcut); }))
            continue;
        ioHolders.push_back(entry->first);
        overwrite = rynui::dialogs::messagebox::Messagebox(mDialog.supplier, ryncore::config::GetClientName(),
                        Localize(kInUseQuestionKey), kQuestionButtons, kYes,
                        rynui::dialogs::messagebox::kInformationIcon, mDialog.parent)
            == kYes;
    }
    return overwrite;
}

void ShortcutEditor::RemoveClicked()
{
    if (!IsCommandSelected() || mShortcutIndex < 0)
        return;
    // Taken before the copy of the default set reloads the table.
    const std::int32_t cmdID = mCurrentNode.id;
    const Shortcut shortcut = mShownShortcuts[mShortcutIndex];
    if (mSetIndex <= 0)
        LeaveDefaultSet();
    KeyCommandManager::Get().RemoveKeyMapping(cmdID, shortcut.first, shortcut.second, kKeyDown, nullptr, false);
    ShortcutsEdited();
}

// The last step of both edits. Rebuilding the popup also resets the field, which then shows the
// command's first remaining shortcut or no key.
void ShortcutEditor::ShortcutsEdited()
{
    mShortcutTyped = false;
    if (mListener != nullptr)
        mListener->ShortcutsChanged();
    UpdateShortcutPopup();
}

void ShortcutEditor::LeaveDefaultSet()
{
    // Once a copy has failed, later edits skip the attempt, so the user is not shown the same
    // error for each one. LoadShortcutSets clears the flag, so choosing a set allows a new
    // attempt.
    if (mSessionOnly)
        return;
    // The flag below must be set after this call, because a successful save reloads the sets and
    // clears it.
    SaveShortcutSetAs(NewCustomSetName());
    // A folder that takes no new set (the user was told why) leaves the edits to this
    // session: the default set stays current, so OK writes nothing.
    mSessionOnly = mSetIndex <= 0;
}

UTF16String ShortcutEditor::NewCustomSetName() const
{
    // A file the listing does not show as a set (another case of the name) is taken too.
    const auto isTaken = [this](const UTF16String& inName) {
        return std::find(mSetNames.begin(), mSetNames.end(), inName) != mSetNames.end()
            || ShortcutSets::Exists(inName);
    };
    // Tries the plain name first, then numbers from 1 upwards. With "Custom" and "Custom 1" taken,
    // the result is "Custom 2".
    UTF16String candidate = Localize(kCustomSetKey);
    for (std::size_t number = 1; isTaken(candidate); ++number)
        candidate = NumberedName(number);
    return candidate;
}

void ShortcutEditor::SaveAsClicked()
{
    UTF16String name = Localize(kShortcutsKey);
    // The result of the save is not needed here, as SaveShortcutSetAs shows its own messages.
    if (rynui::dialogs::SimpleInputBox(mDialog.supplier, Localize(kShortcutSetKey), Localize(kNameKey), name, true,
            nullptr, true, 0.0f, 0.0f))
        SaveShortcutSetAs(name);
}

bool ShortcutEditor::SaveShortcutSetAs(const UTF16String& inName)
{
    try
    {
        // Exists answers false for an invalid name too. Such a name goes on to Save, which throws,
        // and the handler below shows the reason.
        if (ShortcutSets::Exists(inName))
        {
            ShowSetMessage(kAlreadyExistsKey);
            return false;
        }
        // Saving comes first: if it throws, the current name and the lists are still as they were.
        // The reload then finds the new set by its name and makes it current.
        ShortcutSets::Save(inName);
        mCurrentSetName = inName;
        LoadShortcutSets();
        return true;
    }
    catch (const std::exception& error)
    {
        // The file layer's reason: a full disk, a folder that cannot be made, a bad name.
        const auto* coreError = dynamic_cast<const ryncore::Error*>(&error);
        ShowSetText(Localize(kCouldNotSaveKey) + u"\n"
            + (coreError != nullptr ? coreError->GetText() : ryncore::utility::UTF8to16(error.what())));
        return false;
    }
}

void ShortcutEditor::DeleteClicked()
{
    if (!IsDeleteEnabled())
        return;
    if (rynui::dialogs::messagebox::Messagebox(mWorkspace.supplier, ryncore::config::GetClientName(),
            Localize(kDeleteQuestionKey), kQuestionButtons, kYes, rynui::dialogs::messagebox::kWarningIcon,
            mWorkspace.parent)
        != kYes)
        return;
    // False means that no file of this name exists any more, and then the current set and the
    // table stay unchanged.
    if (!ShortcutSets::Delete(mCurrentSetName))
        return;
    // The name is cleared before the reload, so that no entry matches and the default set becomes
    // current.
    mCurrentSetName.clear();
    LoadShortcutSets();
}

void ShortcutEditor::ShowSetMessage(const char* inKey) const
{
    ShowSetText(Localize(inKey));
}

void ShortcutEditor::ShowSetText(const UTF16String& inText) const
{
    rynui::dialogs::messagebox::Messagebox(mWorkspace.supplier, ryncore::config::GetClientName(), inText,
        kMessageButtons, 1, rynui::dialogs::messagebox::kInformationIcon, mWorkspace.parent);
}

// Cancel brings back the table and the initial set name but touches no files: sets saved or
// deleted during the session stay so.
void ShortcutEditor::Finish(bool inOK)
{
    if (!inOK)
    {
        KeyCommandManager::Get().LoadKeyMappingsFromBuffer(mSavedKeyMap);
        mCurrentSetName = mInitialSetName;
        return;
    }
    // An empty name stands for the default set, for which nothing is written. An error from Save
    // reaches the caller.
    if (!mCurrentSetName.empty())
        ShortcutSets::Save(mCurrentSetName);
}

} // namespace zyl::sharedui
