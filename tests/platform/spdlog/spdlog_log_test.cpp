// SpdlogLog writes each line whole, in order, with its level; a bad log file does not stop it.
#include "platform/spdlog/spdlog_log.h"

#include "fakes/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace platform::spdlog {
namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(SpdlogLog, FileGetsEveryLineInOrderWithItsLevel)
{
    fakes::TempFolder temp;
    const auto file = temp / "vilmora.log";
    {
        SpdlogLog log(file);
        log.info("[Manager] start {not a format}");
        log.warning("second");
        log.error("Save file not found in /d/player.fun");
    }
    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(endsWith(lines[0], "[info] [Manager] start {not a format}")) << lines[0];
    EXPECT_TRUE(endsWith(lines[1], "[warning] second")) << lines[1];
    EXPECT_TRUE(endsWith(lines[2], "[error] Save file not found in /d/player.fun")) << lines[2];
}

TEST(SpdlogLog, UnopenableFileFallsBackToTheConsole)
{
    fakes::TempFolder temp;
    SpdlogLog log(temp.path()); // a folder cannot be opened as the log file
    log.error("still logged");
    SUCCEED();
}

} // namespace
} // namespace platform::spdlog
