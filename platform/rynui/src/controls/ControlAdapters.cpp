/*
 * Connects the concrete controls and layout views to the layout reader and writer. One template
 * adapter serves them all: it stores a list of section keys and two plain functions, and forwards
 * each section to them after casting the node to its class. A read function calls a setter just
 * for the keys it finds, so a partial section leaves the node's other values alone.
 * RegisterControlAdapters builds the adapters, each handed the adapter of its base class, which
 * must therefore exist first.
 */
#include "ControlAdapters.h"
#include "rynui/ui/UI_NodeBuilder.h"

#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_LayoutView.h"
#include "rynui/controls/UI_Popup.h"
#include "rynui/controls/UI_StaticText.h"
#include "rynui/ui/UI_NodeAdapterBase.h"

namespace rynui::controls::detail {

namespace {

using ryncore::proplist::PropList;
using ui::UI_NodeAdapterBase;
using ui::UI_NodeP;

// An adapter of a concrete class T whose section the two functions read and write.
template <class T>
class Adapter : public UI_NodeAdapterBase
{
public:
    using Read = void (*)(T&, const PropList&);
    using Write = void (*)(const T&, PropList&);

    // Passes true and false for public and abstract: layouts may name the class, and it makes
    // nodes of its own. The keys are listed apart from the functions that use them, so a key added
    // to a read or write function must be added here too.
    Adapter(const char* inClassName, const UI_NodeAdapterBase* inBase, std::vector<ryncore::UTF8String> inKeys,
        Read inRead, Write inWrite)
        : UI_NodeAdapterBase(inClassName, inBase, true, false), mKeys(std::move(inKeys)), mRead(inRead),
          mWrite(inWrite)
    {
    }

    std::vector<ryncore::UTF8String> ListSectionKeys() const override { return mKeys; }
    void WriteSection(const UI_NodeP& inNode, PropList& ioSection) const override
    {
        // The cast gives null for a null node or one of another class, and the section is then
        // left as it was.
        if (const T* node = dynamic_cast<const T*>(inNode.get()))
            mWrite(*node, ioSection);
    }
    void ReadSection(const UI_NodeP& inNode, const PropList& inSection) const override
    {
        if (T* node = dynamic_cast<T*>(inNode.get()))
            mRead(*node, inSection);
    }
    // T needs a default constructor; the counted pointer takes the new node over at once.
    UI_NodeP CreateNode() const override { return UI_NodeP(new T); }

private:
    std::vector<ryncore::UTF8String> mKeys;
    Read mRead;
    Write mWrite;
};

// Fetches a text and localises it in place. False means the key gave no value, and callers then
// skip their setter, so an absent key differs from an empty text, which is set.
bool ReadText(const PropList& inSection, const char* inKey, ryncore::UTF16String& outText)
{
    if (!inSection.GetValue(inKey, outText))
        return false;
    outText = ui::LocalizeLayoutText(outText);
    return true;
}

// A button's or a text edit's one key, its text.
template <class T>
void ReadTextKey(T& ioNode, const PropList& inSection)
{
    ryncore::UTF16String text;
    if (ReadText(inSection, "text", text))
        ioNode.SetText(text);
}

template <class T>
void WriteTextKey(const T& inNode, PropList& ioSection)
{
    ioSection.SetValue("text", inNode.GetText());
}

void ReadStaticText(UI_StaticText& ioLabel, const PropList& inSection)
{
    ryncore::UTF16String text;
    if (ReadText(inSection, "text", text))
        ioLabel.SetText(text);
    // Only a starting value for the out parameter; without the key the label keeps the alignment
    // it already has.
    std::int32_t alignment = kTextAlignLeft;
    if (inSection.GetValue("alignment", alignment))
        ioLabel.SetAlignment(alignment);
}

void WriteStaticText(const UI_StaticText& inLabel, PropList& ioSection)
{
    ioSection.SetValue("text", inLabel.GetText());
    ioSection.SetValue("alignment", inLabel.GetAlignment());
}

void ReadPopup(UI_Popup& ioPopup, const PropList& inSection)
{
    std::int32_t type = kPopupMenu;
    if (inSection.GetValue("popupType", type))
        ioPopup.SetPopupType(type);
    std::vector<ryncore::UTF16String> items;
    inSection.GetValue("items", items);
    // Items are appended in list order, so their indexes match the layout: "A", "B" become 0 and
    // 1.
    for (const ryncore::UTF16String& item : items)
        ioPopup.AddItem(ui::LocalizeLayoutText(item));
    // Selects the first item, which has to wait until the items are in. With an empty list there
    // is no index 0, and the popup's value is left untouched.
    if (!items.empty())
        ioPopup.SetValue(0);
}

void WritePopup(const UI_Popup& inPopup, PropList& ioSection)
{
    ioSection.SetValue("popupType", inPopup.GetPopupType());
    std::vector<ryncore::UTF16String> items;
    for (std::int32_t index = 0; index < inPopup.GetItemCount(); ++index)
        items.push_back(inPopup.GetItemString(index));
    // Written even when the popup has no items, as an empty list.
    ioSection.SetValue("items", items);
}

void ReadLayoutView(UI_LayoutView& ioView, const PropList& inSection)
{
    bool flag = false;
    if (inSection.GetValue("vertical", flag))
        ioView.SetVertical(flag);
    if (inSection.GetValue("scalesChildren", flag))
        ioView.SetScalesChildren(flag);
}

void WriteLayoutView(const UI_LayoutView& inView, PropList& ioSection)
{
    ioSection.SetValue("vertical", inView.IsVertical());
    ioSection.SetValue("scalesChildren", inView.ScalesChildren());
}

// The divider has no keys, but the adapter calls both functions without a null test, so it needs
// these empty ones.
void ReadNothing(UI_Divider&, const PropList&) {}
void WriteNothing(const UI_Divider&, PropList&) {}

// An abstract adapter for the buttons' base class, which layouts never make.
class ButtonAdapter : public UI_NodeAdapterBase
{
public:
    ButtonAdapter() : UI_NodeAdapterBase("UI_Button", ui::GetUI_ControlViewAdapter(), true, true) {}
};

} // namespace

void RegisterControlAdapters()
{
    // Never destroyed: layouts may still be read while the process ends.
    static const bool registered = [] {
        // Kept in a variable because the text button's adapter below takes it as its base. The
        // other adapters need no pointer here, since the base constructor registers them by class
        // name.
        const auto* button = new ButtonAdapter;
        new Adapter<UI_TextButton>("UI_TextButton", button, {"text"}, ReadTextKey<UI_TextButton>,
            WriteTextKey<UI_TextButton>);
        new Adapter<UI_TextEdit>("UI_TextEdit", ui::GetUI_InteractiveControlViewAdapter(), {"text"},
            ReadTextKey<UI_TextEdit>, WriteTextKey<UI_TextEdit>);
        new Adapter<UI_Popup>("UI_Popup", ui::GetUI_InteractiveControlViewAdapter(), {"popupType", "items"},
            ReadPopup, WritePopup);
        new Adapter<UI_StaticText>("UI_StaticText", ui::GetUI_SubViewAdapter(), {"text", "alignment"},
            ReadStaticText, WriteStaticText);
        new Adapter<UI_LayoutView>("UI_LayoutView", ui::GetUI_SubViewAdapter(), {"vertical", "scalesChildren"},
            ReadLayoutView, WriteLayoutView);
        new Adapter<UI_Divider>("UI_Divider", ui::GetUI_SubViewAdapter(), {}, ReadNothing, WriteNothing);
        return true;
    }();
    (void)registered;
}

} // namespace rynui::controls::detail
