/*
 * Checks how command-line arguments become options, which of those turn into configuration
 * overrides, what the usage text lists and where the default folders fall. The parser takes the
 * arguments and a set of default folders, and answers an outcome together with the options and an
 * error text. The environment is passed in as a lookup function, so the folder rules are tested
 * without touching the variables of the process.
 */
#include "runner/options.h"

#include <gtest/gtest.h>

#include <map>

namespace vilmora {
namespace {

// Paths under /d, unlike the /x ones given as arguments below, so a default cannot be mistaken for
// a value that was read.
const DefaultFolders kDefaults{"/d/data", "/d/cache", "/d/assets"};

TEST(CommandLine, ReadsEveryOptionInBothForms)
{
    // Mixes the two ways of giving a value: as the next argument, and after an equals sign.
    const auto parsed = parseCommandLine({"--headless", "--script", "s.txt", "--data-dir=/x/data", "--cache-dir",
                                          "/x/cache", "--assets-dir", "/x/assets", "--api", "https://a/api/",
                                          "--storage=https://a/st/", "--web", "https://a"},
                                         kDefaults);
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_EQ(o.display, DisplayMode::Headless);
    EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
    EXPECT_EQ(o.dataDir, "/x/data");
    EXPECT_EQ(o.cacheDir, "/x/cache");
    EXPECT_EQ(o.assetsDir, "/x/assets");

    // One --api value fills both the producao and the dev key, and --storage does the same, so
    // three options give five overrides.
    const auto overrides = configOverrides(o);
    // As a map the comparison does not depend on the order of the overrides, though a repeated key
    // would collapse into one entry.
    const std::map<std::string, std::string> got(overrides.begin(), overrides.end());
    const std::map<std::string, std::string> want{{"url_api_producao", "https://a/api/"},
                                                  {"url_api_dev", "https://a/api/"},
                                                  {"url_storage_producao", "https://a/st/"},
                                                  {"url_storage_dev", "https://a/st/"},
                                                  {"web_host", "https://a"}};
    EXPECT_EQ(got, want);
}

TEST(CommandLine, ACameraChoosesTheOpenCvEngine)
{
    // No --ar-engine is given here: the camera alone selects opencv, and the empty command line at
    // the end shows that the engine otherwise stays unset.
    const auto parsed = parseCommandLine({"--camera", "seq/frames", "--camera-fov=70"}, kDefaults);
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.error;
    EXPECT_EQ(parsed.options.arEngine, "opencv");
    EXPECT_EQ(parsed.options.camera, "seq/frames");
    EXPECT_DOUBLE_EQ(parsed.options.cameraFov, 70);
    EXPECT_FALSE(parseCommandLine({}, kDefaults).options.arEngine);
}

TEST(CommandLine, NothingGivenMeansWindowDefaultsAndNoOverrides)
{
    const auto parsed = parseCommandLine({}, kDefaults);
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_EQ(parsed.options.display, DisplayMode::Window);
    // The script and the AR engine are optional values, empty when not given, while the folders
    // fall back to the defaults passed in.
    EXPECT_FALSE(parsed.options.script);
    EXPECT_EQ(parsed.options.dataDir, kDefaults.data);
    EXPECT_EQ(parsed.options.cacheDir, kDefaults.cache);
    EXPECT_EQ(parsed.options.assetsDir, kDefaults.assets);
    EXPECT_TRUE(configOverrides(parsed.options).empty());
}

TEST(CommandLine, HelpWinsAndMistakesAreNamed)
{
    // Help is the outcome even though an unknown option follows it, which alone would be an error.
    EXPECT_EQ(parseCommandLine({"--headless", "--help", "--bogus"}, kDefaults).outcome,
              ParsedCommandLine::Outcome::Help);

    static const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument stray"},
        {{"--script"}, "option --script needs a value"},
        {{"--data-dir", "--headless"}, "option --data-dir needs a value"},
        {{"--api="}, "option --api needs a value"},
        {{"--headless=yes"}, "unknown option --headless=yes"},
        {{"--ar-engine", "magic"}, "unknown AR engine magic (there are: opencv, fake)"},
        {{"--camera-fov", "200"}, "option --camera-fov needs degrees between 0 and 180"},
        {{"--camera-fov", "60deg"}, "option --camera-fov needs degrees between 0 and 180"},
    };
    // A value is missing when the arguments end, when nothing follows the equals sign, or when the
    // next argument is another option: --data-dir followed by --headless does not name a folder. A
    // flag given a value is reported whole, as --headless=yes. The field of view must be a number
    // to its last character, so 60deg fails just as 200 does.
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.args, kDefaults);
        EXPECT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Error) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(CommandLine, SensorOptions)
{
    // The name holds spaces but is one argument, and it must come through whole.
    const auto parsed = parseCommandLine({"--sensor-device", "/dev/pts/7", "--sensor-name=Vilmora PM 01", "--deny-permissions"},
                                         kDefaults);
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.error;
    EXPECT_EQ(parsed.options.sensorDevice, std::filesystem::path("/dev/pts/7"));
    EXPECT_EQ(parsed.options.sensorName, "Vilmora PM 01");
    EXPECT_TRUE(parsed.options.denyPermissions);
    const auto nada = parseCommandLine({}, kDefaults);
    EXPECT_FALSE(nada.options.sensorDevice);
    EXPECT_FALSE(nada.options.denyPermissions);
    EXPECT_EQ(parseCommandLine({"--sensor-device"}, kDefaults).outcome, ParsedCommandLine::Outcome::Error);
}

TEST(CommandLine, UsageListsEveryOption)
{
    const std::string usage = usageText("vilmora");
    for (const char* option : {"--headless", "--script", "--data-dir", "--cache-dir", "--assets-dir", "--api",
                               "--storage", "--web", "--ar-engine", "--camera", "--camera-intrinsics",
                               "--camera-fov", "--sensor-device", "--sensor-name", "--deny-permissions", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // The newline and indent before each command and the newline after it pin the entire line, so
    // a changed argument list fails here even if the command's name is still there.
    for (const char* command : {"\n  tap PATH\n", "\n  type PATH TEXT\n", "\n  drag PATH DX DY [SECONDS]\n",
                                "\n  frames N\n", "\n  wait SECONDS\n", "\n  expect PATH CONDITION\n",
                                "\n  waitfor PATH CONDITION [SECONDS]\n", "\n  dump FILE\n", "\n  quit\n",
                                "\n  screenshot FILE.png\n"})
        EXPECT_NE(usage.find(command), std::string::npos) << command;
}

TEST(DefaultFolders, FollowXdgElseHomeAndIgnoreRelativeValues)
{
    static const struct {
        std::map<std::string, std::string> env;
        const char* data;
        const char* cache;
    } cases[] = {
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/vilmora", "/home/u/.cache/vilmora"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/xd"}, {"XDG_CACHE_HOME", "/xc"}}, "/xd/vilmora", "/xc/vilmora"},
        {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CACHE_HOME", ""}},
         "/home/u/.local/share/vilmora", "/home/u/.cache/vilmora"},
    };
    // With only HOME at /home/u, data goes to /home/u/.local/share/vilmora. Setting XDG_DATA_HOME
    // to /xd moves it to /xd/vilmora, but the relative value rel is passed over and the HOME path
    // is used again.
    for (const auto& c : cases) {
        // Answers nullopt for an unset variable, which keeps it distinct from one that is set. The
        // key is built as a string because this map cannot be searched with a string_view.
        const auto env = [&c](std::string_view name) -> std::optional<std::string> {
            auto found = c.env.find(std::string(name));
            return found == c.env.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        const DefaultFolders folders = defaultFolders(env, {});
        EXPECT_EQ(folders.data, c.data);
        EXPECT_EQ(folders.cache, c.cache);
        // The assets default depends on whether the build's asset folder exists on the machine
        // running the test, so the expected path is chosen by the same check.
        const bool built = std::filesystem::is_directory(VILMORA_BUILD_ASSETS);
        EXPECT_EQ(folders.assets, std::filesystem::path(built ? VILMORA_BUILD_ASSETS : VILMORA_SOURCE_ASSETS));
    }
}

} // namespace
} // namespace vilmora
