#pragma once

#include "rynui/Export.h"

#include "ryncore/utility/UTFString.h"

namespace rynui::ui { class UI_Node; }

namespace rynui::utility {

// File helpers of the UI library.
class RYNUI_API FileUtils
{
public:
    // Runs the system's simple file dialog, modal over inParent (null: no owner), for
    // choosing a file to open (inForOpening) or a name to save under. inFilter lists the
    // file types offered; empty offers every file. The chosen full path, or empty when
    // the user cancelled.
    static ryncore::UTF16String DoSimpleFileDialog(
        const ryncore::UTF8String& inFilter, bool inForOpening, ui::UI_Node* inParent);
};

} // namespace rynui::utility
