#pragma once

#include "rynui/Export.h"
#include "rynui/ui/UI_Node.h"

#include "ryncore/geom/PointT.h"
#include "ryncore/proplist/PropList.h"
#include "ryncore/utility/UTFString.h"

#include <vector>

namespace rynui::ui {

// What a UI-node layout knows of one node class: its name in layouts, the adapter of its
// base class, the keys of its own section and how to make a fresh node. One process-wide
// adapter per class, made when its library loads; it registers itself under its class
// name and unregisters when destroyed.
class RYNUI_API UI_NodeAdapterBase
{
public:
    // inIsPublic: layouts may name the class; inIsAbstract: the class makes no nodes of
    // its own. inBaseAdapter is the adapter of the base class (null only for UI_Node's).
    UI_NodeAdapterBase(const char* inClassName, const UI_NodeAdapterBase* inBaseAdapter, bool inIsPublic,
        bool inIsAbstract);
    virtual ~UI_NodeAdapterBase();

    UI_NodeAdapterBase(const UI_NodeAdapterBase&) = delete;
    UI_NodeAdapterBase& operator=(const UI_NodeAdapterBase&) = delete;

    const ryncore::UTF8String& GetNodeClassName() const { return mClassName; }
    const UI_NodeAdapterBase* GetBaseAdapter() const { return mBaseAdapter; }
    bool IsPublic() const { return mIsPublic; }
    bool IsAbstract() const { return mIsAbstract; }

    // Whether inOther is this adapter or one of its bases.
    bool IsKindOf(const UI_NodeAdapterBase* inOther) const;

    // The adapter registered under that class name, or null.
    static const UI_NodeAdapterBase* Find(const ryncore::UTF8String& inClassName);

    // The keys this class writes into its own section; the default has none.
    virtual std::vector<ryncore::UTF8String> ListSectionKeys() const;
    // Writes the class's own keys of inNode into ioSection; the default writes nothing.
    virtual void WriteSection(const UI_NodeP& inNode, ryncore::proplist::PropList& ioSection) const;
    // Reads the class's own keys from inSection into inNode; the default reads nothing.
    virtual void ReadSection(const UI_NodeP& inNode, const ryncore::proplist::PropList& inSection) const;
    // Whether the class's nodes have their children laid out with them; the default
    // answers yes. The headless library lays nothing out and only keeps the answer.
    virtual bool LaysOutChildren() const;
    // A fresh node of the class; the default (an abstract class) makes none.
    virtual UI_NodeP CreateNode() const;
    // The size a layout editor gives a new node of the class; the default is (0, 0).
    virtual ryncore::geom::PointT<float> GetDefaultSize() const;

private:
    ryncore::UTF8String mClassName;
    const UI_NodeAdapterBase* mBaseAdapter;
    bool mIsPublic;
    bool mIsAbstract;
};

// The adapter of UI_Node ("UI_Node"), base of all: its section holds the node id ("id")
// and the local rectangle ("localRect": x, y, width, height).
RYNUI_API const UI_NodeAdapterBase* GetUI_NodeAdapter();
// The adapter of UI_SubView ("UI_SubView"), which has no keys of its own.
RYNUI_API const UI_NodeAdapterBase* GetUI_SubViewAdapter();
// The adapter of controls::UI_ScrollView ("UI_ScrollView"), based on the subview's; it
// makes an empty scroll view.
RYNUI_API const UI_NodeAdapterBase* GetUI_ScrollViewAdapter();
// The adapter of controls::UI_ControlView ("UI_ControlView", over "UI_SubView"),
// abstract; its section holds the tool tip ("toolTip", a layout text).
RYNUI_API const UI_NodeAdapterBase* GetUI_ControlViewAdapter();
// The adapter of controls::UI_InteractiveControlView ("UI_InteractiveControlView", over
// "UI_ControlView"), abstract, without keys of its own.
RYNUI_API const UI_NodeAdapterBase* GetUI_InteractiveControlViewAdapter();

} // namespace rynui::ui
