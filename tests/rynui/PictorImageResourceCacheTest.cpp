// The image cache over the resources compiled into this test program (tests/CMakeLists.txt).

#include "rynui/pictor/RecordingSupplier.h"
#include "rynui/utility/PictorImageResourceCache.h"
#include "rynui/utility/ResourceManager.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using rynui::utility::kImageFilePNG;
using rynui::utility::OS_ResourceManager;
using rynui::utility::PictorImageResourceCache;

struct PictorImageResourceCacheTest : ::testing::Test
{
    // A null module name stands for the executable of the running process, so the images come from
    // the test program's own resources.
    OS_ResourceManager mManager{GetModuleHandleW(nullptr)};
    rynui::pictor::RecordingSupplier mSupplier;
    PictorImageResourceCache mCache;
};

TEST_F(PictorImageResourceCacheTest, AnImageIsReadOnceWhateverTheCaseOfItsName)
{
    const auto image = mCache.GetImage(&mManager, &mSupplier, "Image_Small", kImageFilePNG);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 3);
    EXPECT_EQ(image->GetHeight(), 2);
    // Equality of the pointers is what shows that the image was kept: a second reading would give
    // another object, even with the same pixels.
    EXPECT_EQ(mCache.GetImage(&mManager, &mSupplier, "IMAGE_SMALL", kImageFilePNG), image);
    EXPECT_EQ(mCache.GetImage(&mManager, &mSupplier, "image_small", kImageFilePNG), image);

    PictorImageResourceCache other;
    // A second cache over the same manager and supplier reads its own copy, so the sharing above
    // comes from the cache and not from what lies below it.
    EXPECT_NE(other.GetImage(&mManager, &mSupplier, "Image_Small", kImageFilePNG), image);
}

// Pictures embed the image's file as it was read.
TEST_F(PictorImageResourceCacheTest, AnImageKeepsItsPNGFile)
{
    const auto image = mCache.GetImage(&mManager, &mSupplier, "Image_Small", kImageFilePNG);
    ASSERT_NE(image, nullptr);
    // The expected bytes are read past the cache, straight from the resource.
    EXPECT_EQ(image->GetPNGData(), mManager.GetBinary(u"Image_Small", "PNG"));
}

TEST_F(PictorImageResourceCacheTest, WhatGivesNoImageGivesNull)
{
    // Each row departs from the valid call in one argument; its first member is printed when the
    // row fails.
    const struct
    {
        const char* what;
        const rynui::utility::ResourceManager* manager;
        const rynui::pictor::SupplierInterface* supplier;
        const char* name;
        rynui::utility::ImageFileType type;
    } cases[] = {
        {"no manager", nullptr, &mSupplier, "Image_Small", kImageFilePNG},
        {"no surface", &mManager, nullptr, "Image_Small", kImageFilePNG},
        {"unknown type", &mManager, &mSupplier, "Image_Small", rynui::utility::ImageFileType(2)},
        {"no such resource", &mManager, &mSupplier, "Image_Missing", kImageFilePNG},
        {"not a PNG resource", &mManager, &mSupplier, "Image_Other", kImageFilePNG},
        {"cut short", &mManager, &mSupplier, "Image_Truncated", kImageFilePNG},
        {"not an image", &mManager, &mSupplier, "Image_Text", kImageFilePNG},
        {"no name", &mManager, &mSupplier, "", kImageFilePNG},
    };
    // The rows share the fixture's one cache, so an earlier failure must not leave behind anything
    // that a later row would be given.
    for (const auto& test : cases)
        EXPECT_EQ(mCache.GetImage(test.manager, test.supplier, test.name, test.type), nullptr) << test.what;
}

} // namespace
