#include "rynui/ui/UI_NodeBuilder.h"
#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_SubView.h"

#include "ryncore/config/Error.h"
#include "ryncore/config/Localizer.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/proplist/PropListXML.h"

#include <string>

namespace rynui::ui {

namespace {

using ryncore::proplist::PropList;
using IDMap = std::map<ryncore::UTF8String, UI_Node*>;

constexpr const char* kNotAnArchiveKey =
    "$$$/ryn/ui/NodeBuilder/NotAnArchive=The layout is not a UI-node archive (^1 at ^2).";
constexpr const char* kUnknownClassKey =
    "$$$/ryn/ui/NodeBuilder/UnknownClass=The layout names the unknown node class ^1 at ^2.";
constexpr const char* kBadSectionKey =
    "$$$/ryn/ui/NodeBuilder/BadSection=The layout has a bad section ^1 at ^2.";
constexpr const char* kBadChildKey = "$$$/ryn/ui/NodeBuilder/BadChild=The layout has a bad child ^1 at ^2.";

[[noreturn]] void Fail(const char* inKey, std::int32_t inReason, const std::string& inName,
    const std::string& inPlace)
{
    ryncore::config::ThrowError(1, inKey, kLayoutErrorNumber, inReason, false, ryncore::utility::UTF8to16(inName),
        ryncore::utility::UTF8to16(inPlace));
}

bool IsBlank(const std::string& inText)
{
    return inText.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Walks one layout; ids are gathered here and handed over only when all is built.
class TreeReader
{
public:
    TreeReader(const pictor::SupplierInterface* inSupplier, const CustomNodeFactory& inFactory)
        : mSupplier(inSupplier), mFactory(inFactory)
    {
    }

    UI_NodeP ReadNode(const PropList& inNode, const std::string& inPlace)
    {
        ryncore::UTF8String className;
        inNode.GetValue("adapter", className);
        const UI_NodeAdapterBase* adapter = UI_NodeAdapterBase::Find(className);
        const UI_NodeP node = MakeNode(adapter, className, inPlace);
        if (auto* view = dynamic_cast<UI_SubView*>(node.get()))
            view->UI_SetDrawSupplier(mSupplier);
        ReadSections(inNode, adapter, node, inPlace);
        if (!node->UI_GetNodeID().empty())
            mIDs.emplace(node->UI_GetNodeID(), node.get());
        ReadChildren(inNode, node, inPlace);
        return node;
    }

    const IDMap& IDs() const { return mIDs; }

private:
    UI_NodeP MakeNode(const UI_NodeAdapterBase* inAdapter, const ryncore::UTF8String& inClassName,
        const std::string& inPlace) const
    {
        UI_NodeP node;
        if (inAdapter != nullptr)
            node = inAdapter->CreateNode();
        else if (mFactory)
            node = mFactory(ryncore::utility::UTF8to16(inClassName));
        if (node == nullptr)
            Fail(kUnknownClassKey, kLayoutUnknownClass, inClassName, inPlace);
        return node;
    }

    // A class of the library reads only the sections of its own chain; a custom node
    // skips the sections of classes no adapter knows.
    static void ReadSections(const PropList& inNode, const UI_NodeAdapterBase* inAdapter, const UI_NodeP& inTarget,
        const std::string& inPlace)
    {
        const PropList* sections = inNode.GetSubList("sections");
        std::int32_t count = 0;
        if (sections == nullptr || !sections->GetValue("count", count))
            return;
        for (std::int32_t index = 0; index < count; ++index)
        {
            const std::string key = "section-" + std::to_string(index);
            const PropList* section = sections->GetSubList(key);
            if (section == nullptr)
                Fail(kBadSectionKey, kLayoutBadSection, key, inPlace);
            ryncore::UTF8String name;
            section->GetValue("sectionName", name);
            const UI_NodeAdapterBase* owner = UI_NodeAdapterBase::Find(name);
            if (owner == nullptr && inAdapter == nullptr)
                continue;
            if (owner == nullptr || (inAdapter != nullptr && !inAdapter->IsKindOf(owner)))
                Fail(kBadSectionKey, kLayoutBadSection, name, inPlace);
            owner->ReadSection(inTarget, *section);
        }
    }

    void ReadChildren(const PropList& inNode, const UI_NodeP& inParent, const std::string& inPlace)
    {
        const PropList* children = inNode.GetSubList("children");
        std::int32_t count = 0;
        if (children == nullptr || !children->GetValue("count", count) || count <= 0)
            return;
        auto* container = dynamic_cast<UI_Container*>(inParent.get());
        if (container == nullptr)
            Fail(kBadChildKey, kLayoutBadChild, "children", inPlace);
        for (std::int32_t index = 0; index < count; ++index)
        {
            const std::string key = "child-" + std::to_string(index);
            const PropList* child = children->GetSubList(key);
            if (child == nullptr)
                Fail(kBadChildKey, kLayoutBadChild, key, inPlace);
            container->ChildPushBack(ReadNode(*child, inPlace + "/" + key));
        }
    }

    const pictor::SupplierInterface* mSupplier;
    const CustomNodeFactory& mFactory;
    IDMap mIDs;
};

} // namespace

ryncore::UTF16String LocalizeLayoutText(const ryncore::UTF16String& inText)
{
    if (inText.size() < 6 || inText.front() != u'(' || inText.back() != u')' || inText.compare(1, 4, u"$$$/") != 0)
        return inText;
    const ryncore::UTF8String key = ryncore::utility::UTF16to8(inText.substr(1, inText.size() - 2));
    return ryncore::config::LocalizeString(key.c_str());
}

UI_NodeBuilder::UI_NodeBuilder(const ryncore::UTF8String& inLayout) : mLayout(inLayout) {}

UI_NodeP UI_NodeBuilder::Build(const pictor::SupplierInterface* inSupplier, IDMap& ioIDMap,
    const CustomNodeFactory& inFactory) const
{
    if (IsBlank(mLayout))
        return UI_NodeP();
    PropList archive;
    ryncore::proplist::utils::ReadPropListFromBuffer(mLayout, archive);
    std::int32_t version = 0;
    if (!archive.GetValue("UINodeArchive", version) || version != 1)
        Fail(kNotAnArchiveKey, kLayoutNotAnArchive, "UINodeArchive", "");
    const PropList* root = archive.GetSubList("root");
    if (root == nullptr)
        return UI_NodeP();
    TreeReader reader(inSupplier, inFactory);
    const UI_NodeP node = reader.ReadNode(*root, "root");
    for (const auto& [id, target] : reader.IDs())
        ioIDMap[id] = target;
    return node;
}

} // namespace rynui::ui
