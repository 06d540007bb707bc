/*
 * Checks checkEntryName on names alone, without an archive or a folder: harmless names pass, and
 * each refusal must give its reason.
 */
#include "platform/zip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;

TEST(CheckEntryName, AcceptsRelativeNamesBelowTheTarget)
{
    // Dots are fine as part of a longer name, and a colon is fine unless it follows a single
    // letter at the very start.
    static const char* const names[] = {
        "infojogo.json", "arbooks/", "media/img/pin.png", "./a", "a//b", "..a/b..", "a/...", "ção/vídeo.mp4",
        "ab:c", "1:x", "media/C:x",
    };
    for (const char* name : names)
        EXPECT_TRUE(platform::checkEntryName(name).ok()) << name;
}

TEST(CheckEntryName, RefusesNamesThatCouldLeaveTheTarget)
{
    static const struct {
        // A std::string and not a pointer, so the last row can hold its NUL: the explicit length
        // of 10 keeps the text behind it.
        std::string name;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"..", "\"..\""},
        {"../x", "\"..\""},
        {"a/../../x", "\"..\""},
        {"a/..", "\"..\""},
        {"/etc/x", "absolute"},
        {"//x", "absolute"},
        {"C:/x", "drive letter"},
        {"c:x", "drive letter"},
        {"\\x", "backslash"},
        {"..\\..\\x", "backslash"},
        {"a\\..\\x", "backslash"},
        {std::string("a\0/../../x", 10), "NUL"},
    };
    for (const auto& c : cases) {
        const auto result = platform::checkEntryName(c.name);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_THAT(result.message(), HasSubstr(c.reason)) << c.name;
    }
}

} // namespace
