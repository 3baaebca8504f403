/*
 * Checks that a dynamic entry builds its children on a change to a non-zero state and clears them
 * on a change to zero. The entry under test logs each hook together with the node state it sees,
 * so one string proves both the order of the hooks and that the new state is already set when they
 * run. Each case feeds a list of states to a fresh entry and compares that log and the children
 * left.
 */
#include "hierarchyview/HierarchyTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace hierarchytest;

// Builds one child per build (so a second build finds the first's child) and logs each
// call with the state it sees.
class LoggingDynamicEntry : public DynamicHierarchyEntry
{
public:
    explicit LoggingDynamicEntry(ENodeState inState) : DynamicHierarchyEntry(inState, nullptr) {}

    boost::intrusive_ptr<rynui::pictor::ImageInterface> GetNodeIcon() override { return nullptr; }
    void GetCellText(const std::uint32_t&, ryncore::UTF16String& outText) override { outText = u"d"; }
    bool CanExpand() const override { return true; }
    bool CanCollapse() const override { return true; }

    void BuildChildList() override
    {
        Log("build");
        // The name is the number of children present before the add: a build on an empty entry
        // adds "c0", and a second build without a clear adds "c1".
        AddNamed(*this, "c" + std::to_string(GetChildren().size()));
    }
    void ClearChildList() override
    {
        Log("clear");
        RemoveAllChildren();
    }

    std::string mLog;

protected:
    void EntryStateChanged() override { Log("changed"); }

private:
    void Log(const char* inWhat)
    {
        // Reads the state at the moment of the call, so "build1" means the state was already 1
        // when the build began.
        mLog += std::string(mLog.empty() ? "" : " ") + inWhat + std::to_string(GetNodeState());
    }
};

struct StateCase
{
    const char* name;
    ENodeState initial;
    // Plain integers, cast when used, so that a case can pass 7 as well as 0 and 1.
    std::vector<std::int32_t> states;
    const char* log;
    const char* children;
    friend void PrintTo(const StateCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

class DynamicStateTest : public ::testing::TestWithParam<StateCase>
{
};

// Every call builds or clears, even with the state the entry already has.
TEST_P(DynamicStateTest, EachStateChangeBuildsOrClears)
{
    const StateCase& param = GetParam();
    const boost::intrusive_ptr<LoggingDynamicEntry> entry(new LoggingDynamicEntry(param.initial));

    for (std::int32_t state : param.states)
        entry->SetNodeState(static_cast<ENodeState>(state));

    EXPECT_EQ(entry->mLog, param.log);
    EXPECT_EQ(ChildNames(*entry), param.children);
}

// In ExpandCollapseExpand the clear empties the list, so the second build starts again at "c0".
// The entry begins expanded yet without children: being constructed in that state builds nothing.
INSTANTIATE_TEST_SUITE_P(Sequences, DynamicStateTest,
    ::testing::Values(StateCase{"Expand", kCollapsed, {1}, "build1 changed1", "c0"},
        StateCase{"ExpandTwice", kCollapsed, {1, 1}, "build1 changed1 build1 changed1", "c0 c1"},
        StateCase{"OtherNonZeroExpands", kCollapsed, {7}, "build7 changed7", "c0"},
        StateCase{"CollapseWhenCollapsed", kCollapsed, {0}, "clear0 changed0", ""},
        StateCase{"ExpandCollapseExpand", kExpanded, {1, 0, 1},
            "build1 changed1 clear0 changed0 build1 changed1", "c0"}),
    [](const ::testing::TestParamInfo<StateCase>& inInfo) { return inInfo.param.name; });

} // namespace
