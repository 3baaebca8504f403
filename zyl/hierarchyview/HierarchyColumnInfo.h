#pragma once

#include "zyl/Export.h"
#include "zyl/hierarchyview/HierarchyEntryBase.h"

#include "ryncore/utility/UTFString.h"

#include <cstdint>

namespace zyl::hierarchyview {

// One column of a tree list or multi-column list: the attribute it shows, its width, its
// title and how it sorts. A value; copies share the compare function.
class ZYL_API HierarchyColumnInfo
{
public:
    // inAttribute names what the column shows (passed to GetCellText and to the compare
    // function); inFunction may be empty, for the list's default order.
    HierarchyColumnInfo(const std::uint32_t& inAttribute, float inWidth, float inMinWidth,
        const ryncore::UTF16String& inDescriptor, CompareFxnPtr inFunction);
    HierarchyColumnInfo(const HierarchyColumnInfo&) = default;
    HierarchyColumnInfo& operator=(const HierarchyColumnInfo&) = default;
    virtual ~HierarchyColumnInfo();

    std::uint32_t GetAttributeID() const { return mAttribute; }
    float GetColumnWidth() const { return mWidth; }
    // Stores the width as given; callers keep it at or above the minimum.
    void SetColumnWidth(float inWidth) { mWidth = inWidth; }
    // Fixed when the column is made.
    float GetMinColumnWidth() const { return mMinWidth; }
    // The title, as the column header shows it.
    void GetColumnDescriptor(ryncore::UTF16String& outDescriptor) const { outDescriptor = mDescriptor; }
    CompareFxnPtr GetCompareFxn() const { return mFunction; }

private:
    std::uint32_t mAttribute;
    float mWidth;
    float mMinWidth;
    ryncore::UTF16String mDescriptor;
    CompareFxnPtr mFunction;
};

} // namespace zyl::hierarchyview
