#include "rynui/ui/UI_ArchivedDialog.h"
#include "rynui/ui/KeyboardEvent.h"
#include "rynui/controls/UI_ControlView.h"
#include "rynui/utility/ResourceManager.h"

#include "DialogState.h"
#include "KeepCounted.h"

#include "ryncore/config/Error.h"
#include "ryncore/debug/Contract.h"

#include <algorithm>

namespace rynui::ui {

namespace detail {

DialogState& GetDialogState()
{
    static auto* state = new DialogState;
    return *state;
}

} // namespace detail

namespace {

constexpr const char* kEmptyLayoutKey = "$$$/ryn/ui/Dialog/EmptyLayout=The layout ^1 holds no nodes.";

constexpr KeyboardCode kEnterKey = KeyboardCode::CreateFromControlCode(4, false);
constexpr KeyboardCode kEscapeKey = KeyboardCode::CreateFromControlCode(6, false);

// Ends the run and leaves the list of running dialogs however the runner ends.
class RunningModal
{
public:
    explicit RunningModal(OS_Dialog* inDialog) : mDialog(inDialog)
    {
        detail::GetDialogState().mRunning.push_back(inDialog);
    }
    ~RunningModal()
    {
        std::vector<OS_Dialog*>& running = detail::GetDialogState().mRunning;
        running.erase(std::find(running.begin(), running.end(), mDialog));
    }
    RunningModal(const RunningModal&) = delete;
    RunningModal& operator=(const RunningModal&) = delete;

private:
    OS_Dialog* mDialog;
};

void Press(controls::UI_Button* inButton)
{
    if (inButton != nullptr && !inButton->UI_IsDisabled())
        inButton->SendControlMessages();
}

} // namespace

OS_Dialog::OS_Dialog(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
    UI_Node* inParent)
    : mSupplier(inSupplier), mTitle(inTitle), mParentWindow(inParent)
{
}

OS_Dialog::~OS_Dialog() = default;

std::int32_t OS_Dialog::RunModal()
{
    RYN_REQUIRE(!mRunning);
    const UI_NodeP keep = detail::KeepCounted(this);
    detail::DialogState& state = detail::GetDialogState();
    ++state.mRunCount;
    mRunning = true;
    mEnded = false;
    mResult = kDialogCancel;
    struct Stop
    {
        bool& running;
        ~Stop() { running = false; }
    } stop{mRunning};
    const RunningModal running(this);
    const testing::ModalRunner runner = state.mRunner;
    if (runner)
        runner(*this);
    return mResult;
}

void OS_Dialog::EndModal(std::int32_t inResult)
{
    if (!IsRunningModal())
        return;
    mEnded = true;
    mResult = inResult;
}

UI_Dialog::UI_Dialog(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle,
    UI_Node* inParent)
    : OS_Dialog(inSupplier, inTitle, inParent)
{
}

UI_Dialog::~UI_Dialog()
{
    if (mLink != nullptr)
        mLink->mDialog = nullptr;
}

void UI_Dialog::SetButtons(controls::UI_Button* inOK, controls::UI_Button* inCancel)
{
    if (mLink != nullptr)
        mLink->mDialog = nullptr;
    mLink.reset(new ButtonLink{this});
    mOK = inOK;
    mCancel = inCancel;
    const auto connect = [this](controls::UI_Button* inButton, std::int32_t inResult) {
        if (inButton == nullptr)
            return;
        const boost::shared_ptr<ButtonLink> link = mLink;
        inButton->NotifyWhenChanged(controls::ControlCallbackP(new MessageFunction(
            [link, inResult](MessageT<UI_Node>*) {
                if (link->mDialog != nullptr)
                    link->mDialog->EndModal(inResult);
            })));
    };
    connect(inOK, kDialogOK);
    connect(inCancel, kDialogCancel);
}

bool UI_Dialog::UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent)
{
    if (OS_Dialog::UI_DoKeyboardEvent(inTarget, inEvent))
        return true;
    if (inEvent.GetAction() != KeyboardEvent::kKeyDown)
        return false;
    // Held for the press: a button's callbacks may drop the dialog's own reference.
    const boost::intrusive_ptr<controls::UI_Button> ok = mOK;
    const boost::intrusive_ptr<controls::UI_Button> cancel = mCancel;
    if (inEvent.GetCode() == kEnterKey && ok != nullptr)
    {
        Press(ok.get());
        return true;
    }
    if (inEvent.GetCode() == kEscapeKey && cancel != nullptr)
    {
        Press(cancel.get());
        return true;
    }
    return false;
}

UI_ArchivedDialog::UI_ArchivedDialog(const pictor::SupplierInterface* inSupplier,
    const utility::ResourceManager* inResources, const ryncore::UTF8String& inArchiveName,
    const ryncore::UTF16String& inTitle, UI_Node* inParent, bool inModal, bool inCenterOverParent,
    const ryncore::geom::FloatPoint& inOrigin, const CustomNodeFactory& inFactory)
    : UI_Dialog(inSupplier, inTitle, inParent), mModal(inModal), mCenterOverParent(inCenterOverParent)
{
    RYN_REQUIRE(inResources != nullptr);
    const std::string layout = inResources->GetBinary(ryncore::utility::UTF8to16(inArchiveName), "xml");
    std::map<ryncore::UTF8String, UI_Node*> ids;
    const UI_NodeP root = UI_NodeBuilder(layout).Build(inSupplier, ids, inFactory);
    if (root == nullptr)
        ryncore::config::ThrowError(1, kEmptyLayoutKey, kLayoutErrorNumber, kLayoutEmpty, false,
            ryncore::utility::UTF8to16(inArchiveName));
    Adopt(root);
    const ryncore::geom::FloatRect& size = root->UI_GetLocalRectF();
    UI_SetLocalRectF(ryncore::geom::FloatRect(inOrigin.x, inOrigin.y, size.width, size.height));
}

UI_ArchivedDialog::UI_ArchivedDialog(const UI_NodeP& inRoot) : UI_Dialog(nullptr, {}, nullptr)
{
    Adopt(inRoot);
}

UI_ArchivedDialog::~UI_ArchivedDialog() = default;

void UI_ArchivedDialog::Adopt(const UI_NodeP& inRoot)
{
    mRoot = inRoot;
    if (mRoot != nullptr)
        ChildPushBack(mRoot);
}

UI_NodeP UI_ArchivedDialog::GetNodeForID(const ryncore::UTF8String& inID) const
{
    return mRoot != nullptr ? mRoot->UI_FindNodeByID(inID) : UI_NodeP();
}

} // namespace rynui::ui
