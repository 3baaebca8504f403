#pragma once

#include "rynui/Export.h"
#include "rynui/ui/UI_Node.h"

#include "ryncore/utility/UTFString.h"

#include <boost/function.hpp>

#include <cstdint>
#include <map>

namespace rynui::pictor { class SupplierInterface; }

namespace rynui::ui {

// The numbers of the ryncore::Error (level 1) thrown for a layout that cannot be built:
// the first is kLayoutErrorNumber, the second says why. The error's values are the
// offending name and the node's place in the layout ("root/child-0").
inline constexpr std::int32_t kLayoutErrorNumber = 111;
inline constexpr std::int32_t kLayoutNotAnArchive = 1;
inline constexpr std::int32_t kLayoutUnknownClass = 2;
inline constexpr std::int32_t kLayoutBadSection = 3;
inline constexpr std::int32_t kLayoutBadChild = 4;
// A dialog's layout that builds no node.
inline constexpr std::int32_t kLayoutEmpty = 5;

// A layout's text as the user sees it: a localisation key ("$$$/...") wrapped in one pair
// of parentheses gives its localised text; any other stands as written. Adapters read
// their texts through it.
RYNUI_API ryncore::UTF16String LocalizeLayoutText(const ryncore::UTF16String& inText);

// Makes the node for a class name that no adapter knows, or null.
using CustomNodeFactory = boost::function<UI_NodeP(const ryncore::UTF16String&)>;

// Builds a node tree from a UI-node layout: a property list in XML with "UINodeArchive"
// 1 and the "root" node. Each node names its class ("adapter"), holds one section per
// class of its chain ("sections") and its children ("children").
class RYNUI_API UI_NodeBuilder
{
public:
    explicit UI_NodeBuilder(const ryncore::UTF8String& inLayout);

    // The root of a new tree, or null for an empty layout or one without a root. Every
    // view gets inSupplier; every node with an id is entered in ioIDMap (the first of a
    // repeated id), and only once the whole tree is built. A class no adapter knows goes
    // to inFactory. Malformed XML, a wrong archive, an unknown class or a bad section or
    // child throws ryncore::Error; ioIDMap is then left as it was.
    UI_NodeP Build(const pictor::SupplierInterface* inSupplier, std::map<ryncore::UTF8String, UI_Node*>& ioIDMap,
        const CustomNodeFactory& inFactory = CustomNodeFactory()) const;

private:
    ryncore::UTF8String mLayout;
};

} // namespace rynui::ui
