#pragma once

#include "ryncore/utility/UTFString.h"

#include <utility>

namespace rynui::ui {

// The data of an operating-system drag passing over a node, owned by the library for the
// length of the drag. The headless library carries one text.
class OS_ReceiveData
{
public:
    explicit OS_ReceiveData(ryncore::UTF16String inText = {}) : mText(std::move(inText)) {}
    const ryncore::UTF16String& GetText() const { return mText; }

private:
    ryncore::UTF16String mText;
};

} // namespace rynui::ui
