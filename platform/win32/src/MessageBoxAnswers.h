#pragma once

// The queued answers and the records of message boxes, shared by the stand-in's
// MessageBoxW and by the hook that answers Windows' own boxes in tests. Holds no window
// state, so it builds against either <windows.h>.

#include "win32/Testing.h"

namespace win32standin {

// Answers a box that has just opened, by the rule of <win32/Testing.h>, and records it.
// inCall holds what the box shows; inDefaultButton is the button that Enter would press.
int AnswerMessageBox(win32testing::MessageBoxCall inCall, int inDefaultButton);

} // namespace win32standin
