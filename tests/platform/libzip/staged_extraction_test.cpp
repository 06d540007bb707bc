#include "platform/libzip/staged_extraction.h"

#include "zip_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

using namespace ziptest;
using platform::libzip::StagedExtraction;

platform::Result<void> stage(StagedExtraction& staging, const char* name, std::string content)
{
    return staging.stageFile(name, [content](const StagedExtraction::Writer& write) {
        return write({content.data(), content.size()});
    });
}

// A rename that fails partway through commit() leaves every file as it was before, replaced ones
// included, and no working folder.
TEST(StagedExtraction, FailedRenameDuringCommitRestoresThePreviousFolder)
{
    TempDir temp;
    const fs::path target = temp.path() / "id7";
    fs::create_directories(target);
    writeFile(target / "a.txt", "old a");
    writeFile(target / "b.txt", "old b");
    const auto before = listTree(target);

    int renames = 0;
    {
        // Placing the new b.txt fails, after a.txt has been replaced and new.txt placed.
        StagedExtraction staging(target, [&](const char* from, const char* to) {
            const std::string source = from;
            if (std::string(to).ends_with("/b.txt") && source.find(".extract-") != std::string::npos) {
                ++renames;
                errno = EIO;
                return -1;
            }
            return ::rename(from, to);
        });
        ASSERT_TRUE(staging.begin().ok());
        ASSERT_TRUE(stage(staging, "a.txt", "new a").ok());
        ASSERT_TRUE(stage(staging, "new.txt", "new").ok());
        ASSERT_TRUE(stage(staging, "b.txt", "new b").ok());
        EXPECT_FALSE(staging.commit().ok());
    }
    EXPECT_EQ(listTree(target), before);
    EXPECT_EQ(readFile(target / "a.txt"), "old a");
    EXPECT_EQ(readFile(target / "b.txt"), "old b");
    EXPECT_EQ(renames, 1);
}

} // namespace
