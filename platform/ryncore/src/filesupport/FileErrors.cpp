/*
 * Supplies the fixed text that eof_error reports through what().
 */
#include "ryncore/filesupport/FileErrors.h"

namespace ryncore::filesupport {

const char* eof_error::what() const noexcept
{
    return "unexpected end of data";
}

} // namespace ryncore::filesupport
