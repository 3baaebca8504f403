#pragma once

namespace zyl::utility {

// Stores a value into a variable for one scope and puts the previous value back on the way
// out, also when an exception passes: how the framework publishes the event being dispatched
// or marks a step as running.
template <class T>
class ScopedValueSave
{
public:
    ScopedValueSave(T& ioTarget, T inValue) : mTarget(ioTarget), mSaved(ioTarget) { mTarget = inValue; }
    ScopedValueSave(const ScopedValueSave&) = delete;
    ScopedValueSave& operator=(const ScopedValueSave&) = delete;
    ~ScopedValueSave() { mTarget = mSaved; }

private:
    T& mTarget;
    T mSaved;
};

} // namespace zyl::utility
