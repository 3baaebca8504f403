#include "rynui/ui/UI_NodeAdapterBase.h"
#include "rynui/ui/UI_SubView.h"
#include "rynui/controls/UI_ScrollView.h"

#include "../controls/ControlAdapters.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rynui::ui {

namespace {

using Registry = std::map<ryncore::UTF8String, const UI_NodeAdapterBase*>;

// Never destroyed, so adapters destroyed at unload can still unregister.
Registry& Adapters()
{
    static auto* registry = new Registry;
    return *registry;
}

class NodeAdapter : public UI_NodeAdapterBase
{
public:
    NodeAdapter() : UI_NodeAdapterBase("UI_Node", nullptr, true, true) {}

    std::vector<ryncore::UTF8String> ListSectionKeys() const override { return {"id", "localRect"}; }

    void WriteSection(const UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const override
    {
        const ryncore::geom::FloatRect& rect = inNode->UI_GetLocalRectF();
        ioSection.SetValue("id", inNode->UI_GetNodeID());
        ioSection.SetValue("localRect", std::vector<float>{rect.x, rect.y, rect.width, rect.height});
    }

    void ReadSection(const UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const override
    {
        ryncore::UTF8String id;
        if (inSection.GetValue("id", id))
            inNode->UI_SetNodeID(id);
        // A rect that is no four finite numbers is passed by: the node keeps its own.
        std::vector<float> rect;
        if (inSection.GetValue("localRect", rect) && rect.size() == 4
            && std::all_of(rect.begin(), rect.end(), [](float inValue) { return std::isfinite(inValue); }))
            inNode->UI_SetLocalRectF(ryncore::geom::FloatRect(rect[0], rect[1], rect[2], rect[3]));
    }
};

class SubViewAdapter : public UI_NodeAdapterBase
{
public:
    SubViewAdapter() : UI_NodeAdapterBase("UI_SubView", GetUI_NodeAdapter(), true, false) {}

    std::vector<ryncore::UTF8String> ListSectionKeys() const override { return {"edgeBinding"}; }

    void WriteSection(const UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const override
    {
        if (const auto* view = dynamic_cast<const UI_SubView*>(inNode.get()))
            ioSection.SetValue("edgeBinding", static_cast<std::int32_t>(view->UI_GetEdgeBinding()));
    }

    void ReadSection(const UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const override
    {
        std::int32_t edges = 0;
        auto* view = dynamic_cast<UI_SubView*>(inNode.get());
        if (view != nullptr && inSection.GetValue("edgeBinding", edges))
            view->UI_SetEdgeBinding(static_cast<std::uint32_t>(edges) & 0x0F);
    }

    UI_NodeP CreateNode() const override { return UI_NodeP(new UI_SubView); }
};

class ScrollViewAdapter : public UI_NodeAdapterBase
{
public:
    ScrollViewAdapter() : UI_NodeAdapterBase("UI_ScrollView", GetUI_SubViewAdapter(), true, false) {}

    UI_NodeP CreateNode() const override { return UI_NodeP(new controls::UI_ScrollView); }
};

} // namespace

UI_NodeAdapterBase::UI_NodeAdapterBase(const char* inClassName, const UI_NodeAdapterBase* inBaseAdapter,
    bool inIsPublic, bool inIsAbstract)
    : mClassName(inClassName != nullptr ? inClassName : ""),
      mBaseAdapter(inBaseAdapter),
      mIsPublic(inIsPublic),
      mIsAbstract(inIsAbstract)
{
    Adapters()[mClassName] = this;
}

UI_NodeAdapterBase::~UI_NodeAdapterBase()
{
    Registry& adapters = Adapters();
    const auto at = adapters.find(mClassName);
    if (at != adapters.end() && at->second == this)
        adapters.erase(at);
}

bool UI_NodeAdapterBase::IsKindOf(const UI_NodeAdapterBase* inOther) const
{
    for (const UI_NodeAdapterBase* adapter = this; adapter != nullptr; adapter = adapter->mBaseAdapter)
    {
        if (adapter == inOther)
            return true;
    }
    return false;
}

const UI_NodeAdapterBase* UI_NodeAdapterBase::Find(const ryncore::UTF8String& inClassName)
{
    GetUI_ScrollViewAdapter();
    controls::detail::RegisterControlAdapters();
    const Registry& adapters = Adapters();
    const auto at = adapters.find(inClassName);
    return at != adapters.end() ? at->second : nullptr;
}

std::vector<ryncore::UTF8String> UI_NodeAdapterBase::ListSectionKeys() const
{
    return {};
}

void UI_NodeAdapterBase::WriteSection(const UI_NodeP&, ryncore::proplist::PropList&) const {}

void UI_NodeAdapterBase::ReadSection(const UI_NodeP&, const ryncore::proplist::PropList&) const {}

bool UI_NodeAdapterBase::LaysOutChildren() const
{
    return true;
}

UI_NodeP UI_NodeAdapterBase::CreateNode() const
{
    return UI_NodeP();
}

ryncore::geom::PointT<float> UI_NodeAdapterBase::GetDefaultSize() const
{
    return ryncore::geom::PointT<float>(0.0f, 0.0f);
}

const UI_NodeAdapterBase* GetUI_NodeAdapter()
{
    static const auto* adapter = new NodeAdapter;
    return adapter;
}

const UI_NodeAdapterBase* GetUI_SubViewAdapter()
{
    static const auto* adapter = new SubViewAdapter;
    return adapter;
}

const UI_NodeAdapterBase* GetUI_ScrollViewAdapter()
{
    static const auto* adapter = new ScrollViewAdapter;
    return adapter;
}

} // namespace rynui::ui
