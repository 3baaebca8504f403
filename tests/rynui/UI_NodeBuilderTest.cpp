#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_NodeBuilder.h"
#include "rynui/ui/UI_SubView.h"

#include "ryncore/config/Error.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using ryncore::proplist::PropList;
using rynui::ui::UI_Node;
using rynui::ui::UI_NodeBuilder;
using rynui::ui::UI_NodeP;
using rynui::ui::UI_SubView;
using IDMap = std::map<std::string, UI_Node*>;

// A node that cannot hold children, with a key of its own class.
class Leaf : public UI_Node
{
public:
    std::string label;
};

class LeafAdapter : public rynui::ui::UI_NodeAdapterBase
{
public:
    LeafAdapter() : UI_NodeAdapterBase("Test::Leaf", rynui::ui::GetUI_NodeAdapter(), true, false) {}

    void ReadSection(const UI_NodeP& inNode, const PropList& inSection) const override
    {
        inSection.GetValue("label", dynamic_cast<Leaf&>(*inNode).label);
    }
    UI_NodeP CreateNode() const override { return UI_NodeP(new Leaf); }
};

const LeafAdapter sLeafAdapter;

PropList Section(const std::string& inName)
{
    PropList section;
    section.SetValue("sectionName", inName);
    return section;
}

PropList NodeSection(const std::string& inID, std::vector<float> inRect = {})
{
    PropList section = Section("UI_Node");
    section.SetValue("id", inID);
    if (!inRect.empty())
        section.SetValue("localRect", inRect);
    return section;
}

// A node of the layout with its sections and children, numbered as layouts number them.
PropList Node(const std::string& inClass, const std::vector<PropList>& inSections,
    const std::vector<PropList>& inChildren = {})
{
    PropList node;
    node.SetValue("adapter", inClass);
    PropList& sections = node.NewSubList("sections");
    sections.SetValue("count", static_cast<std::int32_t>(inSections.size()));
    for (std::size_t index = 0; index < inSections.size(); ++index)
        sections.SetValue("section-" + std::to_string(index), inSections[index]);
    PropList& children = node.NewSubList("children");
    children.SetValue("count", static_cast<std::int32_t>(inChildren.size()));
    for (std::size_t index = 0; index < inChildren.size(); ++index)
        children.SetValue("child-" + std::to_string(index), inChildren[index]);
    return node;
}

std::string Layout(const PropList& inRoot, std::int32_t inVersion = 1)
{
    PropList archive;
    archive.SetValue("UINodeArchive", inVersion);
    archive.SetValue("root", inRoot);
    std::string xml;
    ryncore::proplist::utils::WritePropListToBuffer(archive, xml);
    return xml;
}

TEST(UI_NodeBuilder, BuildsTheTreeWithItsIdsRectanglesSectionsAndCustomNodes)
{
    PropList leafSection = Section("Test::Leaf");
    leafSection.SetValue("label", "hello");
    const std::string layout = Layout(Node("UI_SubView", {NodeSection("root", {1, 2, 300, 200})},
        {Node("Test::Leaf", {NodeSection("leaf", {10, 20, 30, 40}), leafSection}),
            Node("Host::Gauge", {NodeSection("gauge"), Section("Host::Gauge")}),
            Node("UI_SubView", {NodeSection("")})}));
    std::vector<std::u16string> asked;
    const auto factory = [&asked](const std::u16string& inName) {
        asked.push_back(inName);
        return UI_NodeP(new UI_SubView);
    };
    const rynui::pictor::RecordingSupplier supplier;
    IDMap ids{{"kept", nullptr}};

    const UI_NodeP root = UI_NodeBuilder(layout).Build(&supplier, ids, factory);

    auto* view = dynamic_cast<UI_SubView*>(root.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UI_GetNodeID(), "root");
    EXPECT_EQ(view->UI_GetLocalRectF(), ryncore::geom::FloatRect(1, 2, 300, 200));
    EXPECT_EQ(view->UI_GetDrawSupplier(), &supplier);
    ASSERT_EQ(view->ChildSize(), 3u);
    auto* leaf = dynamic_cast<Leaf*>(view->ChildGet(0).get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->label, "hello");
    EXPECT_EQ(leaf->UI_GetLocalRectF(), ryncore::geom::FloatRect(10, 20, 30, 40));
    EXPECT_EQ(asked, std::vector<std::u16string>{u"Host::Gauge"});
    EXPECT_EQ(view->ChildGet(1)->UI_GetNodeID(), "gauge");
    EXPECT_EQ(ids, (IDMap{{"kept", nullptr}, {"root", root.get()}, {"leaf", leaf},
                       {"gauge", view->ChildGet(1).get()}}));
}

// A rect that is not four finite numbers would spread through every layout below the node;
// it is passed by and the node keeps its own.
TEST(UI_NodeBuilder, ARectThatIsNoFourFiniteNumbersIsPassedBy)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInfinity = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<float>> kRects = {{1, 2, kNaN, 4}, {kInfinity, 0, 10, 10}, {0, 0, 10, -kInfinity},
        {1, 2, 3}, {1, 2, 3, 4, 5}};
    for (const std::vector<float>& rect : kRects)
    {
        IDMap ids;
        const UI_NodeP root = UI_NodeBuilder(Layout(Node("UI_SubView", {NodeSection("root", rect)}))).Build(nullptr, ids);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->UI_GetLocalRectF(), UI_SubView().UI_GetLocalRectF()) << rect.size() << " " << rect[0];
    }
}

TEST(UI_NodeBuilder, AnEmptyLayoutOrOneWithoutRootBuildsNothing)
{
    PropList noRoot;
    noRoot.SetValue("UINodeArchive", 1);
    std::string noRootXml;
    ryncore::proplist::utils::WritePropListToBuffer(noRoot, noRootXml);
    for (const std::string& layout : {std::string(), std::string(" \r\n"), noRootXml})
    {
        IDMap ids;
        EXPECT_EQ(UI_NodeBuilder(layout).Build(nullptr, ids), nullptr) << layout;
        EXPECT_TRUE(ids.empty());
    }
}

struct BadLayout
{
    const char* what;
    std::string layout;
    std::int32_t reason;
};

PropList WithMissingEntry(PropList inNode, const char* inList)
{
    inNode.GetSubList(inList)->SetValue("count", 2);
    return inNode;
}

// Each fault is found after a node with an id was built, so a map filled as the build
// goes would keep a pointer to a node that died with the half-built tree.
TEST(UI_NodeBuilder, ABadLayoutThrowsAndLeavesTheIdMapAsItWas)
{
    const PropList good = Node("UI_SubView", {NodeSection("good")});
    const BadLayout cases[] = {
        {"wrong archive version", Layout(good, 2), rynui::ui::kLayoutNotAnArchive},
        {"unknown class, no factory", Layout(Node("UI_SubView", {}, {good, Node("No::Such", {})})),
            rynui::ui::kLayoutUnknownClass},
        {"abstract class", Layout(Node("UI_SubView", {}, {good, Node("UI_Node", {})})),
            rynui::ui::kLayoutUnknownClass},
        {"section of a class outside the chain",
            Layout(Node("UI_SubView", {}, {good, Node("UI_SubView", {Section("Test::Leaf")})})),
            rynui::ui::kLayoutBadSection},
        {"unknown section", Layout(Node("UI_SubView", {}, {good, Node("UI_SubView", {Section("No::Such")})})),
            rynui::ui::kLayoutBadSection},
        {"missing section", Layout(Node("UI_SubView", {}, {good, WithMissingEntry(good, "sections")})),
            rynui::ui::kLayoutBadSection},
        {"children of a leaf",
            Layout(Node("UI_SubView", {}, {good, Node("Test::Leaf", {}, {good})})), rynui::ui::kLayoutBadChild},
        {"missing child", Layout(WithMissingEntry(Node("UI_SubView", {}, {good}), "children")),
            rynui::ui::kLayoutBadChild},
    };
    for (const BadLayout& bad : cases)
    {
        IDMap ids{{"kept", nullptr}};
        try
        {
            UI_NodeBuilder(bad.layout).Build(nullptr, ids);
            ADD_FAILURE() << bad.what << ": built";
        }
        catch (const ryncore::Error& error)
        {
            EXPECT_EQ(error.GetNumber1(), rynui::ui::kLayoutErrorNumber) << bad.what;
            EXPECT_EQ(error.GetNumber2(), bad.reason) << bad.what;
        }
        EXPECT_EQ(ids, (IDMap{{"kept", nullptr}})) << bad.what;
    }
}

TEST(UI_NodeBuilder, MalformedXmlThrowsTheParsersError)
{
    IDMap ids;
    EXPECT_THROW(UI_NodeBuilder("<prop.map version='4'><prop.list>").Build(nullptr, ids), ryncore::Error);
    EXPECT_TRUE(ids.empty());
}

// An adapter of a library that is unloaded must not stay reachable through the registry.
TEST(UI_NodeAdapterBase, AnAdapterLeavesTheRegistryWhenDestroyed)
{
    IDMap ids;
    const std::string layout = Layout(Node("Test::Temporary", {}));
    {
        const rynui::ui::UI_NodeAdapterBase temporary("Test::Temporary", rynui::ui::GetUI_NodeAdapter(), true, true);
        EXPECT_EQ(rynui::ui::UI_NodeAdapterBase::Find("Test::Temporary"), &temporary);
    }
    EXPECT_EQ(rynui::ui::UI_NodeAdapterBase::Find("Test::Temporary"), nullptr);
    EXPECT_THROW(UI_NodeBuilder(layout).Build(nullptr, ids), ryncore::Error);
}

} // namespace
