/*
 * Connects OLE drag and drop to the library's drop target on Windows. RegisterWithSystem gives OLE
 * a counted object for the window; its enter, over and drop callbacks convert the screen point and
 * go through Step, which limits the effect and stops exceptions. The dragged text is read on enter
 * and kept until the leave or drop. RevokeFromSystem cuts the link to the library before it gives
 * up the references.
 */
#if defined(_WIN32)

#include "DropTargets.h"

#include "rynui/ui/OS_ReceiveData.h"

#include <ole2.h>

#include <memory>

namespace rynui::datatransfer {

namespace {

// The text a drag offers (CF_UNICODETEXT), or an empty one.
ryncore::UTF16String TextOf(IDataObject* inData)
{
    if (inData == nullptr)
        return {};
    FORMATETC format{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(inData->GetData(&format, &medium)))
        return {};
    ryncore::UTF16String text;
    if (const auto* chars = static_cast<const char16_t*>(GlobalLock(medium.hGlobal)))
    {
        // The block is the sender's: it need not end in a null.
        const SIZE_T count = GlobalSize(medium.hGlobal) / sizeof(char16_t);
        // In a block of 12 bytes, count is 6: "drop" followed by a null stops at 4, while six
        // characters without a null are all taken.
        SIZE_T length = 0;
        while (length < count && chars[length] != 0)
            ++length;
        text.assign(chars, length);
        GlobalUnlock(medium.hGlobal);
    }
    // After a successful GetData the medium is the receiver's to release, also when the lock
    // failed. The text was copied before this.
    ReleaseStgMedium(&medium);
    return text;
}

} // namespace

// OLE's drop target for one window: hands the system's drags to the library's drop
// target in client coordinates. Counted by OLE and by the registration.
class SystemDropTarget final : public IDropTarget
{
public:
    SystemDropTarget(HWND inWindow, OS_DropTarget& inTarget) : mWindow(inWindow), mTarget(&inTarget) {}

    HWND GetWindow() const { return mWindow; }
    // The library's drop target is going: the drags that OLE still passes are refused.
    void Detach()
    {
        mTarget = nullptr;
        mData.reset();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID inID, void** outObject) override
    {
        if (outObject == nullptr)
            return E_POINTER;
        if (!IsEqualIID(inID, IID_IUnknown) && !IsEqualIID(inID, IID_IDropTarget))
        {
            *outObject = nullptr;
            return E_NOINTERFACE;
        }
        *outObject = static_cast<IDropTarget*>(this);
        // COM expects the returned pointer to carry a reference for the caller.
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&mCount)); }

    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the member is gone after the delete.
        const LONG count = InterlockedDecrement(&mCount);
        if (count == 0)
            delete this;
        return static_cast<ULONG>(count);
    }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* inData, DWORD, POINTL inPoint, DWORD* ioEffect) override
    {
        return Step(ioEffect, [&] {
            // The library's target only borrows the data, so this object owns it for the steps
            // that follow.
            mData = std::make_unique<ui::OS_ReceiveData>(TextOf(inData));
            return mTarget->DragEnter(ClientPoint(inPoint), mData.get());
        });
    }

    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL inPoint, DWORD* ioEffect) override
    {
        return Step(ioEffect, [&] { return mTarget->DragOver(ClientPoint(inPoint)); });
    }

    HRESULT STDMETHODCALLTYPE DragLeave() override
    {
        // There is no effect to fill in here, so this callback keeps exceptions from OLE without
        // Step.
        try
        {
            if (mTarget != nullptr)
                mTarget->DragLeave();
        }
        catch (...)
        {
            mData.reset();
            return E_UNEXPECTED;
        }
        mData.reset();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Drop(IDataObject* inData, DWORD, POINTL inPoint, DWORD* ioEffect) override
    {
        const HRESULT result = Step(ioEffect, [&] {
            // The text read on enter is used again; it is read here only if none is held.
            if (mData == nullptr)
                mData = std::make_unique<ui::OS_ReceiveData>(TextOf(inData));
            return mTarget->Drop(ClientPoint(inPoint), mData.get());
        });
        // Outside Step, so that the data also goes when the handler throws or the target is
        // detached.
        mData.reset();
        return result;
    }

private:
    // Private, so that only Release can end the object, and none can be made on the stack.
    ~SystemDropTarget() = default;

    ryncore::geom::FloatPoint ClientPoint(POINTL inScreenPoint) const
    {
        POINT point{inScreenPoint.x, inScreenPoint.y};
        ScreenToClient(mWindow, &point);
        return ryncore::geom::FloatPoint(static_cast<float>(point.x), static_cast<float>(point.y));
    }

    // Runs one drag step; the effect is what the node answered, within what the source
    // allows. No exception may cross into OLE.
    template <class Call>
    HRESULT Step(DWORD* ioEffect, Call inCall)
    {
        if (ioEffect == nullptr)
            return E_INVALIDARG;
        // The value comes in as the effects the source allows and goes out as the chosen one. If
        // copy and move are allowed (1 | 2 = 3), an answer of link (4) gives 4 & 3 = 0, no drop.
        // Setting none first also covers the early return and an exception.
        const DWORD allowed = *ioEffect;
        *ioEffect = DROPEFFECT_NONE;
        if (mTarget == nullptr)
            return S_OK;
        try
        {
            *ioEffect = static_cast<DWORD>(inCall()) & allowed;
        }
        catch (...)
        {
            return E_UNEXPECTED;
        }
        return S_OK;
    }

    // Starts at the registration's own reference, which RevokeFromSystem gives back.
    LONG mCount = 1;
    HWND mWindow;
    OS_DropTarget* mTarget;
    std::unique_ptr<ui::OS_ReceiveData> mData;
};

SystemDropTarget* RegisterWithSystem(HWND inWindow, OS_DropTarget& inTarget)
{
    auto* system = new SystemDropTarget(inWindow, inTarget);
    // OLE has to be initialized on this thread with OleInitialize. On success OLE adds its own
    // reference; on failure the release below deletes the object.
    if (FAILED(RegisterDragDrop(inWindow, system)))
    {
        system->Release();
        return nullptr;
    }
    return system;
}

void RevokeFromSystem(SystemDropTarget* inSystem)
{
    if (inSystem == nullptr)
        return;
    // Comes first, since OLE may still hold a reference after the revoke, and its calls must not
    // reach a target that is going away.
    inSystem->Detach();
    RevokeDragDrop(inSystem->GetWindow());
    inSystem->Release();
}

IDropTarget* OleDropTargetOf(SystemDropTarget* inSystem)
{
    return inSystem;
}

} // namespace rynui::datatransfer

#endif
