// ole32 and GDI+ start and stop: counted as Windows counts them, and recorded. The
// reserved arguments are recorded and otherwise ignored.

#include "StandInState.h"

#include <gdiplus.h>

using namespace win32standin;
using win32testing::StartStopCall;

namespace {

// Fills only the name and the result; callers add the arguments they were given. The functions
// that return nothing keep the default result of 0.
StartStopCall Call(const char* inFunction, LONG inResult = 0)
{
    StartStopCall call;
    call.function = inFunction;
    call.result = inResult;
    return call;
}

// Each start is counted and wants its stop; only the first answers S_OK.
HRESULT CountStart(int& inDepth)
{
    // The old depth decides the answer: at 0 it gives S_OK and leaves 1, and a second start gives
    // S_FALSE and leaves 2.
    return inDepth++ == 0 ? S_OK : S_FALSE;
}

Gdiplus::Status WINAPI HookBackgroundWork(ULONG_PTR* outToken)
{
    if (outToken == nullptr)
        return Gdiplus::InvalidParameter;
    *outToken = 1;
    return Gdiplus::Ok;
}

VOID WINAPI UnhookBackgroundWork(ULONG_PTR)
{
}

Gdiplus::Status CheckStartup(ULONG_PTR* inToken, const Gdiplus::GdiplusStartupInput* inInput,
    const Gdiplus::GdiplusStartupOutput* inOutput)
{
    // The null tests come first because the later checks read through inInput.
    if (inToken == nullptr || inInput == nullptr)
        return Gdiplus::InvalidParameter;
    if (inInput->GdiplusVersion < 1 || inInput->GdiplusVersion > 2)
        return Gdiplus::UnsupportedGdiplusVersion;
    // The hook functions are handed back through the output, so suppressing the background thread
    // requires one. GdiplusStartup relies on this when it writes there.
    if (inInput->SuppressBackgroundThread && inOutput == nullptr)
        return Gdiplus::InvalidParameter;
    return Gdiplus::Ok;
}

} // namespace

HRESULT WINAPI OleInitialize(LPVOID pvReserved)
{
    State& state = GetState();
    Lock lock = LockState();
    // An OLE start also counts as a COM start, so a CoInitialize that follows gets S_FALSE. The
    // result here depends on the OLE depth alone: after a lone CoInitialize, the first
    // OleInitialize still answers S_OK.
    ++state.comDepth;
    const HRESULT result = CountStart(state.oleDepth);
    StartStopCall call = Call("OleInitialize", result);
    call.reserved = pvReserved;
    state.startStopCalls.push_back(call);
    return result;
}

VOID WINAPI OleUninitialize(void)
{
    State& state = GetState();
    Lock lock = LockState();
    if (state.oleDepth > 0)
    {
        --state.oleDepth;
        --state.comDepth;
    }
    state.startStopCalls.push_back(Call("OleUninitialize"));
}

HRESULT WINAPI CoInitialize(LPVOID pvReserved)
{
    State& state = GetState();
    Lock lock = LockState();
    const HRESULT result = CountStart(state.comDepth);
    StartStopCall call = Call("CoInitialize", result);
    call.reserved = pvReserved;
    state.startStopCalls.push_back(call);
    return result;
}

VOID WINAPI CoUninitialize(void)
{
    State& state = GetState();
    Lock lock = LockState();
    // A surplus stop leaves the depth at 0, so the next CoInitialize answers S_OK again; it is
    // recorded all the same.
    if (state.comDepth > 0)
        --state.comDepth;
    state.startStopCalls.push_back(Call("CoUninitialize"));
}

namespace Gdiplus {

Status WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
    GdiplusStartupOutput* output)
{
    State& state = GetState();
    Lock lock = LockState();
    const Status status = CheckStartup(token, input, output);
    // Rejected starts are recorded too, with their status and whatever input was given.
    StartStopCall call = Call("GdiplusStartup", status);
    call.inputGiven = input != nullptr;
    if (input != nullptr)
        call.input = *input;
    call.outputGiven = output != nullptr;
    // Only a successful start uses up a token number, so each success gets a new one and a failure
    // leaves the caller's token untouched.
    if (status == Ok)
    {
        *token = call.token = ++state.lastGdiplusToken;
        if (input->SuppressBackgroundThread)
            *output = {HookBackgroundWork, UnhookBackgroundWork};
    }
    state.startStopCalls.push_back(call);
    return status;
}

VOID WINAPI GdiplusShutdown(ULONG_PTR token)
{
    // Records the token as given, without comparing it with those handed out.
    State& state = GetState();
    Lock lock = LockState();
    StartStopCall call = Call("GdiplusShutdown");
    call.token = token;
    state.startStopCalls.push_back(call);
}

} // namespace Gdiplus
