/*
 * Takes a snapshot of a UI node as display texts and hands them out by attribute. The constructor
 * formats everything at once and keeps no reference to the node, so later changes to it do not
 * show.
 */
#include "zyl/sharedui/SpyNodeData.h"

#include "rynui/ui/UI_Node.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace zyl::sharedui {

namespace {

// The compiler's name of the node's dynamic type, spelled as in source.
ryncore::UTF16String ClassNameOf(const rynui::ui::UI_Node& inNode)
{
    const char* mangled = typeid(inNode).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete. If demangling fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && demangled != nullptr ? demangled.get() : mangled;
    return ryncore::utility::UTF8to16("class " + name);
}

ryncore::UTF16String RectText(const ryncore::geom::FloatRect& inRect)
{
    // The longest float prints as 47 characters with its sign, so four of them with the
    // punctuation take 196 and fit.
    char text[256];
    std::snprintf(text, sizeof text, "(%f, %f, %f, %f)", static_cast<double>(inRect.x), static_cast<double>(inRect.y),
        static_cast<double>(inRect.width), static_cast<double>(inRect.height));
    return ryncore::utility::UTF8to16(text);
}

} // namespace

SpyNodeData::SpyNodeData(const rynui::ui::UI_Node& inNode)
    : mClassName(ClassNameOf(inNode)),
      mNodeId(ryncore::utility::UTF8to16(inNode.UI_GetNodeID())),
      mVisible(inNode.UI_IsShown() ? u"true" : u"false"),
      mLocalRect(RectText(inNode.UI_GetLocalRectF()))
{
}

SpyNodeData::~SpyNodeData() = default;

void SpyNodeData::GetCellText(std::uint32_t inAttribute, ryncore::UTF16String& ioText) const
{
    switch (inAttribute)
    {
    case kSpyClassNameAttribute:
        ioText = mClassName;
        break;
    case kSpyLocalRectAttribute:
        ioText = mLocalRect;
        break;
    case kSpyVisibleAttribute:
        ioText = mVisible;
        break;
    case kSpyNodeIdAttribute:
        ioText = mNodeId;
        break;
    // An unknown attribute leaves the caller's text untouched.
    default:
        break;
    }
}

} // namespace zyl::sharedui
