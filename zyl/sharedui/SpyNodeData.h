#pragma once

#include "zyl/Export.h"

#include "ryncore/utility/RefCountedObject.h"
#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace rynui::ui {
class UI_Node;
}

namespace zyl::sharedui {

// The attributes of the inspector's columns: four-character codes.
inline constexpr std::uint32_t kSpyClassNameAttribute = 0x6E616D65; // 'name'
inline constexpr std::uint32_t kSpyLocalRectAttribute = 0x6C726374; // 'lrct'
inline constexpr std::uint32_t kSpyVisibleAttribute = 0x76697369;   // 'visi'
inline constexpr std::uint32_t kSpyNodeIdAttribute = 0x6E646964;    // 'ndid'

// A snapshot of one UI node for the node inspector: its class, id, visibility and local
// rectangle as texts, taken when it is made. Later changes of the node are not seen.
class ZYL_API SpyNodeData : public ryncore::utility::RefCountedObject
{
public:
    explicit SpyNodeData(const rynui::ui::UI_Node& inNode);
    ~SpyNodeData() override;

    // The text of the inspector's column for inAttribute; other attributes leave ioText as
    // it is.
    void GetCellText(std::uint32_t inAttribute, ryncore::UTF16String& ioText) const;

    // The run-time class, "class " and the qualified name ("class rynui::ui::UI_SubView").
    const ryncore::UTF16String& GetClassName() const { return mClassName; }
    const ryncore::UTF16String& GetNodeId() const { return mNodeId; }
    // "true" or "false".
    const ryncore::UTF16String& GetVisible() const { return mVisible; }
    // "(x, y, width, height)" with six decimals each.
    const ryncore::UTF16String& GetLocalRect() const { return mLocalRect; }

private:
    ryncore::UTF16String mClassName;
    ryncore::UTF16String mNodeId;
    ryncore::UTF16String mVisible;
    ryncore::UTF16String mLocalRect;
};

} // namespace zyl::sharedui
