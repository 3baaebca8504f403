#pragma once

// What the file-system tree asks of the shell: special folders and volume labels.
// Internal to the framework.

#include "ryncore/filesupport/Dir.h"
#include "ryncore/utility/UTFString.h"

namespace zyl::sharedui::shellplaces {

// The special folder of a CSIDL_ id (made when missing); false when the shell gives none.
bool SpecialFolder(int inFolderID, ryncore::filesupport::Dir& outFolder);
// "Name (root)" for a readable volume, "Local Disk" standing in for a missing name; the
// root path alone when the volume cannot be read.
ryncore::UTF16String VolumeLabel(const ryncore::filesupport::Dir& inVolume);

} // namespace zyl::sharedui::shellplaces
