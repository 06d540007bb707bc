/*
 * Checks the two strict parsers behind request addresses, one for whole numbers and one for
 * package paths. Both tests walk a table of texts with the expected result, where std::nullopt
 * means that the text must be refused, not repaired.
 */
#include "request_paths.h"

#include <gtest/gtest.h>

namespace vilmora::webplatform {
namespace {

TEST(ParseDecimal, AcceptsPlainDigitsOnly)
{
    // Leading zeros are allowed, so 007 is 7, but signs, spaces and other bases are not.
    // 2147483647 is the largest 32-bit int; one more must be refused and not wrap round to a
    // negative number.
    static const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"0", 0}, {"7", 7}, {"007", 7}, {"2147483647", 2147483647},
        {"", std::nullopt}, {"-1", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1.0", std::nullopt}, {"abc", std::nullopt}, {"0x10", std::nullopt},
        {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseStoragePath, FindsOnlyTheThreePackageShapes)
{
    using K = PackageKind;
    // The id stands twice in a game path and both must agree, so id42 with jogoid43 is refused.
    // Paths are matched as written: id1/../id1 is refused though it would resolve to a valid one.
    // The book pack has no id and carries 0.
    static const struct {
        const char* path;
        std::optional<PackageKey> expected;
    } cases[] = {
        {"exportjogos_v2/id42/jogoid42.zip", PackageKey{K::PublicGame, 42}},
        {"exportjogos_v2/p_id7/jogoid7.zip", PackageKey{K::PrivateGame, 7}},
        {"os33arbooks.zip", PackageKey{K::ArBooks, 0}},
        {"exportjogos_v2/id42/jogoid43.zip", std::nullopt},
        {"exportjogos_v2/id/jogoid.zip", std::nullopt},
        {"exportjogos_v2/id1/../../os33arbooks.zip", std::nullopt},
        {"exportjogos_v2/id1/../id1/jogoid1.zip", std::nullopt},
        {"exportjogos_v2//id1/jogoid1.zip", std::nullopt},
        {"exportjogos_v2/id1//jogoid1.zip", std::nullopt},
        {"exportjogos_v2/id1/jogoid1.zip/", std::nullopt},
        {"exportjogos_v2/id1/jogoid1.zip.zip", std::nullopt},
        {"exportjogos_v2/id1/jogoid1.ZIP", std::nullopt},
        {"exportjogos_v2/id-1/jogoid-1.zip", std::nullopt},
        {"exportjogos_v2/pid1/jogoid1.zip", std::nullopt},
        {"/exportjogos_v2/id1/jogoid1.zip", std::nullopt},
        {"./os33arbooks.zip", std::nullopt},
        {"os33arbooks.zip/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseStoragePath(c.path), c.expected) << c.path;
}

} // namespace
} // namespace vilmora::webplatform
