/*
 * Describes the failure with a string literal, so what() neither allocates nor throws.
 */
#include "zyl/undo/NonCriticalDeedFailure.h"

namespace zyl::undo {

NonCriticalDeedFailure::~NonCriticalDeedFailure() = default;

const char* NonCriticalDeedFailure::what() const noexcept
{
    return "zyl::undo::NonCriticalDeedFailure";
}

} // namespace zyl::undo
