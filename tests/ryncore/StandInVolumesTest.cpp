/*
 * Walks the volumes from Dir::BeginVolumes to Dir::EndVolumes and compares their full paths with
 * the table installed through win32testing::SetVolumes.
 */
#include "ryncore/filesupport/Dir.h"

#include <win32/Testing.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ryncore::UTF16String;
using ryncore::filesupport::Dir;

std::vector<UTF16String> VolumePaths()
{
    std::vector<UTF16String> paths;
    for (auto volume = Dir::BeginVolumes(); volume != Dir::EndVolumes(); ++volume)
        paths.push_back(volume->FullPath());
    return paths;
}

TEST(StandInVolumes, TheRootIsTheOneVolumeUntilATestSetsThem)
{
    EXPECT_EQ(VolumePaths(), std::vector<UTF16String>{u"/"});
}

TEST(StandInVolumes, VolumesComeOnceEachInTheTablesOrder)
{
    // The fourth entry repeats the first one's path and adds nothing, while the entry with nullopt
    // as its second value is listed like the others.
    win32testing::SetVolumes({{u"/media/Z\u00FCrich", u"Stick"}, {u"/", u""}, {u"/media/cdrom", std::nullopt},
        {u"/media/Z\u00FCrich", u"Again"}});
    EXPECT_EQ(VolumePaths(), (std::vector<UTF16String>{u"/media/Z\u00FCrich", u"/", u"/media/cdrom"}));
    win32testing::SetVolumes({});
    EXPECT_TRUE(VolumePaths().empty());
}

} // namespace
