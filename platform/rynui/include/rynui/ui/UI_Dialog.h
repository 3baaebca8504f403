#pragma once

#include "rynui/ui/OS_Window.h"

#include "ryncore/utility/UTFString.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace rynui::pictor { class SupplierInterface; }
namespace rynui::controls { class UI_Button; }

namespace rynui::ui {

// The results of a modal run: Cancel is 0, OK any other value.
inline constexpr std::int32_t kDialogCancel = 0;
inline constexpr std::int32_t kDialogOK = 1;

// A window that runs modal over its parent until it is ended with a result.
class RYNUI_API OS_Dialog : public OS_Window
{
public:
    // inParent (may be null) is the window the dialog runs over; not owned, it must
    // outlive the dialog. inSupplier (may be null) is what the dialog draws with.
    OS_Dialog(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle, UI_Node* inParent);
    ~OS_Dialog() override;

    // Runs the dialog modal until EndModal and answers the result given there; a run that
    // ends otherwise answers kDialogCancel. The headless library hands the dialog to the
    // installed modal runner (rynui/testing/DialogTesting.h) and, without one, answers
    // kDialogCancel at once. A dialog already running modal is a broken contract.
    virtual std::int32_t RunModal();
    // Ends the current modal run with inResult; outside a run, or once the run has been
    // ended, it does nothing.
    void EndModal(std::int32_t inResult);
    // Whether a modal run is going on and has not been ended yet.
    bool IsRunningModal() const { return mRunning && !mEnded; }

    const ryncore::UTF16String& GetTitle() const { return mTitle; }
    void SetTitle(const ryncore::UTF16String& inTitle) { mTitle = inTitle; }
    UI_Node* GetParentWindow() const { return mParentWindow; }
    const pictor::SupplierInterface* GetDrawSupplier() const { return mSupplier; }

private:
    const pictor::SupplierInterface* mSupplier;
    ryncore::UTF16String mTitle;
    UI_Node* mParentWindow;
    bool mRunning = false;
    bool mEnded = false;
    std::int32_t mResult = kDialogCancel;
};

// A dialog with an OK (default) and a Cancel button.
class RYNUI_API UI_Dialog : public OS_Dialog
{
public:
    UI_Dialog(const pictor::SupplierInterface* inSupplier, const ryncore::UTF16String& inTitle, UI_Node* inParent);
    ~UI_Dialog() override;

    // A change message of inOK ends the modal run with kDialogOK, one of inCancel with
    // kDialogCancel; Enter presses the OK button and Esc the Cancel button when the node
    // with the key did not use the key, unless that button is disabled. Either may be null.
    // A second call replaces both: the buttons of the first no longer end the run.
    void SetButtons(controls::UI_Button* inOK, controls::UI_Button* inCancel);
    controls::UI_Button* GetDefaultButton() const { return mOK.get(); }
    controls::UI_Button* GetCancelButton() const { return mCancel.get(); }

    bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent) override;

    // Where the buttons' callbacks find the dialog; cleared when the dialog goes or its
    // buttons are replaced, so that a button that outlives either ends nothing.
    struct ButtonLink
    {
        UI_Dialog* mDialog = nullptr;
    };

private:
    boost::intrusive_ptr<controls::UI_Button> mOK;
    boost::intrusive_ptr<controls::UI_Button> mCancel;
    boost::shared_ptr<ButtonLink> mLink;
};

} // namespace rynui::ui
