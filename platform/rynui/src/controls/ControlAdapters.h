#pragma once

namespace rynui::controls::detail {

// Makes the layout adapters of the library's concrete controls and layout views, once.
void RegisterControlAdapters();

} // namespace rynui::controls::detail
