#include "zyl/sharedui/ShortcutDialog.h"

#include "zyl/app/App.h"
#include "zyl/sharedui/ShortcutCommandGroups.h"
#include "zyl/sharedui/ShortcutField.h"
#include "zyl/sharedui/UIMultiTreeList.h"
#include "zyl/sharedui/UIMultiTreeListView.h"
#include "zyl/uisupport/KeyCommandManager.h"
#include "zyl/utility/ResourceAccess.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/utility/ResourceManager.h"

#include "rynworkspace/workspace/Workspace.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"

#include <exception>

namespace zyl::sharedui {

namespace {

using rynui::controls::UI_Button;
using rynui::controls::UI_ControlChangedMessage;
using rynui::controls::UI_Popup;

constexpr const char* kLayoutName = "ShortcutDialog";
constexpr const char* kTitleKey = "$$$/zyl/sharedui/ShortcutDialog/EditKeyboardShortcuts=Edit Keyboard Shortcuts";

// The columns of the command list.
constexpr std::uint16_t kLabelColumn = 0;
constexpr std::uint16_t kShortcutColumn = 1;
constexpr std::uint16_t kDescriptionColumn = 2;
// Room beside a command's label for the group's expansion mark.
constexpr float kLabelColumnMargin = 30.0f;

rynworkspace::workspace::Workspace* GetWorkspace()
{
    const app::App* app = app::App::GetApp();
    return app != nullptr ? app->GetWorkspace() : nullptr;
}

const rynui::pictor::SupplierInterface* WorkspaceSupplier()
{
    const rynworkspace::workspace::Workspace* workspace = GetWorkspace();
    return workspace != nullptr ? workspace->GetDrawSupplier() : nullptr;
}

rynui::ui::UI_Node* MainWindow()
{
    const rynworkspace::workspace::Workspace* workspace = GetWorkspace();
    return workspace != nullptr ? workspace->GetMainTopLevelWindow() : nullptr;
}

// The application's resources may hold a layout of their own; the framework's is the one
// it ships with.
const rynui::utility::ResourceManager* LayoutResources()
{
    const app::App* app = app::App::GetApp();
    const rynui::utility::ResourceManager* host = app != nullptr ? app->GetAppResourceManager() : nullptr;
    if (host != nullptr)
    {
        try
        {
            host->GetBinary(ryncore::utility::UTF8to16(kLayoutName), "xml");
            return host;
        }
        catch (const ryncore::Error&)
        {
        }
    }
    return utility::GetResourceManager();
}

} // namespace

ShortcutDialog::ShortcutDialog(const ryncore::UTF16String& inCurrentSetName, const ryncore::UTF8String& inDefaultKeyMap)
    : UI_ArchivedDialog(WorkspaceSupplier(), LayoutResources(), kLayoutName,
          ryncore::config::LocalizeString(kTitleKey), MainWindow(), true, true, ryncore::geom::FloatPoint(0.0f, 0.0f)),
      mLink(new ShortcutDialog*(this))
{
    SetButtons(GetNodeForIDAs<UI_Button>("OkButton"), GetNodeForIDAs<UI_Button>("CancelButton"));
    mSetPopup = GetNodeForIDAs<UI_Popup>("SetPopup");
    mSaveAsButton = GetNodeForIDAs<UI_Button>("SaveAsButton");
    mDeleteButton = GetNodeForIDAs<UI_Button>("DeleteButton");
    mShortcutField = GetNodeForIDAs<ShortcutField>("ShortcutField");
    mRemoveButton = GetNodeForIDAs<UI_Button>("ClearButton");
    mAssignButton = GetNodeForIDAs<UI_Button>("AssignButton");
    mTreeList = GetNodeForIDAs<UIMultiTreeList>("TreeListView");
    mShortcutPopup = GetNodeForIDAs<UI_Popup>("ShortcutPopup");

    Connect(*mSetPopup, &ShortcutDialog::SetPopupChanged);
    Connect(*mSaveAsButton, &ShortcutDialog::SaveAsClicked);
    Connect(*mDeleteButton, &ShortcutDialog::DeleteClicked);
    Connect(*mRemoveButton, &ShortcutDialog::RemoveClicked);
    Connect(*mAssignButton, &ShortcutDialog::AssignClicked);
    Connect(*mShortcutField, &ShortcutDialog::ShortcutFieldChanged);
    Connect(*mShortcutPopup, &ShortcutDialog::ShortcutPopupChanged);

    mEditor.reset(new ShortcutEditor(inCurrentSetName, inDefaultKeyMap,
        ShortcutMessageOwner{GetDrawSupplier(), this}, ShortcutMessageOwner{WorkspaceSupplier(), MainWindow()}));
    mEditor->SetListener(this);
    try
    {
        ShortcutSetLoaded();
    }
    catch (...)
    {
        mEditor->RestoreTable();
        throw;
    }
}

ShortcutDialog::~ShortcutDialog()
{
    *mLink = nullptr;
    if (mTreeList != nullptr)
        mTreeList->GetTreeControl()->SetController(nullptr);
}

void ShortcutDialog::Connect(rynui::controls::UI_ControlView& inControl, Handler inHandler)
{
    const boost::shared_ptr<ShortcutDialog*> link = mLink;
    inControl.NotifyWhenChanged(rynui::controls::ControlCallbackP(
        new rynui::ui::MessageFunction([link, inHandler](rynui::ui::MessageT<rynui::ui::UI_Node>* inMessage) {
            auto* changed = ryncore::utility::DynamicCastOrThrow<UI_ControlChangedMessage>(inMessage);
            if (*link != nullptr)
                ((*link)->*inHandler)(changed);
        })));
}

std::int32_t ShortcutDialog::RunModal()
{
    const std::int32_t result = UI_ArchivedDialog::RunModal();
    mEditor->Finish(result != rynui::ui::kDialogCancel);
    return result;
}

ryncore::UTF16String ShortcutDialog::GetCurrentShortcutSetName() const
{
    return mEditor->GetCurrentShortcutSetName();
}

void ShortcutDialog::ShortcutSetLoaded()
{
    BuildCommandTree();
    ShowEditorState();
}

void ShortcutDialog::ShortcutsChanged()
{
    mTreeList->UI_Invalidate();
    mTreeList->GetTreeControl()->SizeColumnToMaxStringLength(kShortcutColumn);
}

void ShortcutDialog::BuildCommandTree()
{
    UIMultiTreeListView* view = mTreeList->GetTreeControl();
    view->SetController(this);
    view->Init();
    view->RemoveItems();
    // Rebuilt from scratch, so that a group's id stays its place in the registry's order.
    mGroupNames.clear();
    for (const ShortcutCommandGroups::Group& group : ShortcutCommandGroups::Build())
    {
        const UIMultiTreeListView::NodeP groupNode(
            new UIMultiTreeListNode(view, static_cast<std::uint32_t>(mGroupNames.size()), true, nullptr));
        mGroupNames.push_back(group.name);
        view->InsertItem(groupNode);
        for (const std::int32_t commandID : group.commandIDs)
            view->InsertItem(UIMultiTreeListView::NodeP(
                new UIMultiTreeListNode(view, static_cast<std::uint32_t>(commandID), false, groupNode.get())));
    }
    view->SizeColumnToMaxStringLength(kLabelColumn);
    view->SetColumnWidth(kLabelColumn, view->GetColumnWidth(kLabelColumn) + kLabelColumnMargin);
    view->SizeColumnToMaxStringLength(kShortcutColumn);
    view->SizeColumnToMaxStringLength(kDescriptionColumn);
    view->SortIsAscending(true);
}

void ShortcutDialog::GetCellTextForNode(UIMultiTreeListView*, const boost::intrusive_ptr<UIMultiTreeListNode>& inNode,
    std::uint32_t& inAttribute, ryncore::UTF16String& outText)
{
    if (inNode == nullptr)
        return;
    if (!inNode->CanExpand())
    {
        if (inAttribute <= kDescriptionColumn)
            outText = ShortcutCommandGroups::GetCommandCellText(static_cast<std::int32_t>(inNode->GetID()), inAttribute);
        return;
    }
    const ryncore::UTF16String name = inNode->GetID() < mGroupNames.size() ? mGroupNames[inNode->GetID()] : u"";
    outText = ShortcutCommandGroups::GetGroupCellText(name, inAttribute);
}

void ShortcutDialog::OnSelectionChanged(UIMultiTreeListView* inView, const selection::NodeList&)
{
    const UIMultiTreeListView::NodeList selected = inView->GetSelected();
    mCurrentNode = selected.empty() ? UIMultiTreeListView::NodeP() : selected.front();
    if (mCurrentNode == nullptr)
    {
        mEditor->SelectionChanged(nullptr);
    }
    else
    {
        const ShortcutEditor::Node node{mCurrentNode->CanExpand(), static_cast<std::int32_t>(mCurrentNode->GetID())};
        mEditor->SelectionChanged(&node);
    }
    UpdateShortcutPopup();
    mShortcutField->UI_GainKeyboardFocus();
}

void ShortcutDialog::ShowEditorState()
{
    UpdateSetPopup();
    UpdateShortcutPopup();
}

void ShortcutDialog::UpdateSetPopup()
{
    mSetPopup->RemoveAllItems();
    for (const ryncore::UTF16String& name : mEditor->GetSetNames())
        mSetPopup->AddItem(name);
    mSetPopup->SetValue(mEditor->GetSetIndex());
}

void ShortcutDialog::UpdateShortcutPopup()
{
    mShortcutPopup->RemoveAllItems();
    for (const ShortcutEditor::Shortcut& shortcut : mEditor->GetShownShortcuts())
        mShortcutPopup->AddItem(uisupport::KeyCommandManager::GetShortcutString(shortcut.first, shortcut.second));
    mShortcutPopup->SetValue(mEditor->GetShortcutIndex());
    const ShortcutEditor::Shortcut shown = mEditor->GetFieldKey();
    mShortcutField->SetKeyboardCode(shown.first, shown.second);
    UpdateButtonStates();
}

void ShortcutDialog::UpdateButtonStates()
{
    mShortcutField->UI_SetDisabled(!mEditor->IsFieldEnabled());
    mAssignButton->UI_SetDisabled(!mEditor->IsAssignEnabled());
    mRemoveButton->UI_SetDisabled(!mEditor->IsRemoveEnabled());
    mSaveAsButton->UI_SetDisabled(false);
    mDeleteButton->UI_SetDisabled(!mEditor->IsDeleteEnabled());
    mShortcutPopup->UI_SetDisabled(!mEditor->IsShortcutPopupEnabled());
}

void ShortcutDialog::SetPopupChanged(UI_ControlChangedMessage*)
{
    const std::int32_t chosen = mSetPopup->GetValue();
    if (chosen >= 0)
        mEditor->SetChosen(chosen);
    ShowEditorState();
}

void ShortcutDialog::SaveAsClicked(UI_ControlChangedMessage*)
{
    mEditor->SaveAsClicked();
    ShowEditorState();
}

void ShortcutDialog::DeleteClicked(UI_ControlChangedMessage*)
{
    mEditor->DeleteClicked();
    ShowEditorState();
}

void ShortcutDialog::RemoveClicked(UI_ControlChangedMessage*)
{
    mEditor->RemoveClicked();
    ShowEditorState();
}

void ShortcutDialog::AssignClicked(UI_ControlChangedMessage*)
{
    mEditor->AssignClicked();
    ShowEditorState();
}

void ShortcutDialog::ShortcutFieldChanged(UI_ControlChangedMessage*)
{
    rynui::ui::KeyboardCode code(0);
    ryncore::utility::ModifierFlags modifiers;
    mShortcutField->GetKeyboardCode(code, modifiers);
    mEditor->ShortcutCaptured(code, modifiers);
    UpdateButtonStates();
}

void ShortcutDialog::ShortcutPopupChanged(UI_ControlChangedMessage*)
{
    mEditor->ShortcutChosen(mShortcutPopup->GetValue());
    const ShortcutEditor::Shortcut shown = mEditor->GetFieldKey();
    mShortcutField->SetKeyboardCode(shown.first, shown.second);
}

} // namespace zyl::sharedui
