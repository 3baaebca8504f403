#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/UTFString.h"

#include <string>

namespace zyl::utility {

// Fills the numbered marks "^1" to "^4" of a (localised) text: for n from 1 to 4, when
// argument n is given, the first "^n" in the text as the earlier arguments left it is
// replaced by argument n. A null argument, or a text without its mark, changes nothing.
ZYL_API void ParamString(ryncore::UTF16String& ioText, const ryncore::UTF16String* inArg1,
    const ryncore::UTF16String* inArg2 = nullptr, const ryncore::UTF16String* inArg3 = nullptr,
    const ryncore::UTF16String* inArg4 = nullptr);

// The same for narrow texts.
ZYL_API void ParamString(std::string& ioText, const std::string* inArg1, const std::string* inArg2 = nullptr,
    const std::string* inArg3 = nullptr, const std::string* inArg4 = nullptr);

// Fills the same marks reading the text once, from left to right: the first "^n" of the
// text itself takes argument n, and a mark inside an argument is put in as it stands. The
// form for user text (names, paths), which may hold marks of its own.
ZYL_API void ParamStringOnePass(ryncore::UTF16String& ioText, const ryncore::UTF16String* inArg1,
    const ryncore::UTF16String* inArg2 = nullptr, const ryncore::UTF16String* inArg3 = nullptr,
    const ryncore::UTF16String* inArg4 = nullptr);

} // namespace zyl::utility
