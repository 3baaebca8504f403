#pragma once

#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

#include <string>
#include <vector>

namespace layouttest {

// A UI-node layout whose plain root view holds one node of the adapter's class, with
// inOwnSection as its class's section (its "sectionName" is added) and the id and frame in
// its UI_Node section.
inline std::string OneNodeLayout(const char* inAdapter, ryncore::proplist::PropList inOwnSection, const char* inID,
    const std::vector<float>& inLocalRect)
{
    using ryncore::proplist::PropList;
    PropList node;
    node.SetValue("adapter", inAdapter);
    PropList& sections = node.NewSubList("sections");
    sections.SetValue("count", 2);
    inOwnSection.SetValue("sectionName", inAdapter);
    sections.SetValue("section-0", inOwnSection);
    PropList base;
    base.SetValue("sectionName", "UI_Node");
    base.SetValue("id", inID);
    base.SetValue("localRect", inLocalRect);
    sections.SetValue("section-1", base);
    PropList root;
    root.SetValue("adapter", "UI_SubView");
    PropList& children = root.NewSubList("children");
    children.SetValue("count", 1);
    children.SetValue("child-0", node);
    PropList archive;
    archive.SetValue("UINodeArchive", 1);
    archive.SetValue("root", root);
    std::string xml;
    ryncore::proplist::utils::WritePropListToBuffer(archive, xml);
    return xml;
}

} // namespace layouttest
