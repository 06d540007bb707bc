// Installing a game over an installed one, with a fault injected at each file and each rename and
// with the process killed at each of them: after the launch's sweep every file of the game is the
// old one or the new one, never missing or torn, and a failed install leaves the old game as it was.
#include "crash_child.h"

#include "content/storage_paths.h"
#include "platform/libzip/staged_extraction.h"
#include "platform/stdlib/file_storage.h"
#include "server/instalacao.h"

#include "fakes/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace vilmora {
namespace {

namespace fs = std::filesystem;
using platform::libzip::StagedExtraction;
using Tree = std::map<std::string, std::string>;

const Tree kOld = {{"infojogo.json", R"({"id":7,"nome":"antigo"})"}, {"capa.png", "old picture"}};
const Tree kNew = {{"infojogo.json", R"({"id":7,"nome":"novo"})"}, {"capa.png", "new picture"},
                   {"media/som.wav", "new sound"}};

Tree treeOf(const fs::path& root)
{
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            tree[name] = bytes.str();
        } else if (!entry.is_directory() || name.starts_with(".extract-")) {
            tree[name] = "<left over>";
        }
    }
    return tree;
}

void plant(const fs::path& root, const Tree& tree)
{
    fs::remove_all(root);
    for (const auto& [name, bytes] : tree) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
}

// Where a fault or a kill strikes: while writing file `index` of the package, or at rename `index`.
enum class Point { Staging, BeforeRename, AfterRename };
struct Strike {
    Point point;
    int index;
};

// Installs kNew into `target`; `strike` is called at each point and may fail it (or end the process).
platform::Result<void> install(const fs::path& target, const std::function<bool(Strike)>& strike)
{
    int renames = 0;
    StagedExtraction staging(target, [&](const char* from, const char* to) {
        const int index = renames++;
        if (!strike({Point::BeforeRename, index})) {
            errno = EIO;
            return -1;
        }
        const int done = ::rename(from, to);
        (void)strike({Point::AfterRename, index});
        return done;
    });
    if (auto begun = staging.begin(); !begun)
        return begun;
    int index = 0;
    for (const auto& entry : kNew) {
        const auto& name = entry.first;
        const auto& bytes = entry.second;
        const Strike here{Point::Staging, index++};
        auto staged = staging.stageFile(name, [&](const StagedExtraction::Writer& write) -> platform::Result<void> {
            if (auto half = write({bytes.data(), bytes.size() / 2}); !half)
                return half;
            if (!strike(here))
                return platform::Error{"injected write error"};
            return write({bytes.data() + bytes.size() / 2, bytes.size() - bytes.size() / 2});
        });
        if (!staged)
            return staged;
    }
    return staging.commit();
}

std::vector<Strike> everyPoint()
{
    std::vector<Strike> points;
    for (int i = 0; i < static_cast<int>(kNew.size()); ++i)
        for (const Point p : {Point::Staging, Point::BeforeRename, Point::AfterRename})
            points.push_back({p, i});
    return points;
}

std::string describe(Strike s)
{
    const char* names[] = {"writing file", "before rename", "after rename"};
    return std::string(names[static_cast<int>(s.point)]) + " " + std::to_string(s.index);
}

class InstalledGameFaultsTest : public ::testing::Test {
protected:
    fakes::TempFolder temp;
    platform::stdlib::FileStorage storage{temp / "data", temp / "cache", temp / "assets"};
    fs::path target() const { return paths::gameFolder(storage, 7, paths::GameKind::Public); }
};

TEST_F(InstalledGameFaultsTest, AFailedInstallLeavesTheOldGameByteForByte)
{
    for (const Strike at : everyPoint()) {
        if (at.point == Point::AfterRename)
            continue; // nothing fails after a rename is done
        SCOPED_TRACE(describe(at));
        plant(target(), kOld);
        const auto installed = install(target(), [&](Strike s) { return s.point != at.point || s.index != at.index; });
        EXPECT_FALSE(installed.ok());
        EXPECT_EQ(treeOf(target()), kOld);
    }
    plant(target(), kOld);
    ASSERT_TRUE(install(target(), [](Strike) { return true; }).ok());
    EXPECT_EQ(treeOf(target()), kNew);
}

TEST_F(InstalledGameFaultsTest, AKillAtEachStepLeavesEveryFileOldOrNewAfterTheSweep)
{
    for (const Strike at : everyPoint()) {
        SCOPED_TRACE(describe(at));
        plant(target(), kOld);
        const bool killed = reliability::killedInChild([&](const std::function<void()>& crash) {
            (void)install(target(), [&](Strike s) {
                if (s.point == at.point && s.index == at.index)
                    crash();
                return true;
            });
        });
        ASSERT_TRUE(killed);
        instalacao::varrerRestos(storage);

        const Tree after = treeOf(target());
        for (const auto& [name, bytes] : after) {
            const auto old = kOld.find(name);
            const bool isOld = old != kOld.end() && old->second == bytes;
            const bool isNew = kNew.contains(name) && kNew.at(name) == bytes;
            EXPECT_TRUE(isOld || isNew) << name << " holds \"" << bytes << "\"";
        }
        for (const auto& [name, bytes] : kOld)
            EXPECT_TRUE(after.contains(name)) << name << " was lost";
    }
}

} // namespace
} // namespace vilmora
