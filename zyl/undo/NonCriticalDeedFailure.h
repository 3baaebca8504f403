#pragma once

#include "zyl/Export.h"

#include <exception>

namespace zyl::undo {

// Thrown by a sub-deed of a MultiDeed from its redo to say that it cannot take effect but
// that the others may go on: the multi-deed drops it and carries on. Error reporting shows
// nothing for it. The framework never throws it itself.
class ZYL_API NonCriticalDeedFailure : public std::exception
{
public:
    NonCriticalDeedFailure() = default;
    ~NonCriticalDeedFailure() override;

    const char* what() const noexcept override;
};

} // namespace zyl::undo
