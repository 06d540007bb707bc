/*
 * Checks how command-line arguments become an Options value or an error message, without starting
 * a server. Both tests go through parse(), which fixes the two default folders so that a folder
 * left at its default can be told from one that was given. One test reads the fields and the
 * action of accepted lines; the other compares the messages of refused ones and looks through the
 * usage text.
 */
#include "options.h"

#include <gtest/gtest.h>

namespace vilmora::webplatform {
namespace {

platform::Result<Options> parse(const std::vector<std::string>& args)
{
    return parseOptions(args, "/default/data", "/default/content");
}

TEST(PlatformOptions, EachOptionLandsAndChoosesTheAction)
{
    // A value may follow its option as the next argument or after an equals sign. No --data-dir is
    // given, so that field keeps the default.
    const auto serve = parse({"--port", "8443", "--listen=0.0.0.0", "--per-address", "4", "--database",
                              "postgresql:///v?host=/run", "--content", "c"});
    ASSERT_TRUE(serve.ok()) << serve.message();
    EXPECT_EQ(serve->action, Action::Serve);
    EXPECT_EQ(serve->port, 8443);
    EXPECT_EQ(serve->listen, "0.0.0.0");
    EXPECT_EQ(serve->perAddress, 4u);
    EXPECT_EQ(serve->database, "postgresql:///v?host=/run");
    EXPECT_EQ(serve->dataDir, "/default/data");
    EXPECT_EQ(serve->contentDir, "c");

    const auto exported = parse({"--data-dir", "d", "--export-certs", "out"});
    ASSERT_TRUE(exported.ok()) << exported.message();
    EXPECT_EQ(exported->action, Action::ExportCertificates);
    EXPECT_EQ(exported->exportDir, "out");
    EXPECT_EQ(exported->dataDir, "d");

    const auto user = parse({"--add-user", "a@b.pt", "--role", "admin", "--password-stdin"});
    ASSERT_TRUE(user.ok()) << user.message();
    EXPECT_EQ(user->action, Action::AddUser);
    EXPECT_EQ(user->addUserEmail, "a@b.pt");
    EXPECT_EQ(user->role, "admin");
    EXPECT_TRUE(user->passwordStdin);

    // Asking for help decides the action even after another valid option.
    EXPECT_EQ(parse({"--list-received"})->action, Action::ListReceived);
    EXPECT_EQ(parse({"--port", "1", "-h"})->action, Action::ShowHelp);
}

TEST(PlatformOptions, MistakesAreNamed)
{
    // Messages are compared whole, so a change of wording must be made here too. A bad --role
    // value is reported before the missing --add-user is.
    static const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--port", "65536"}, "--port needs a number from 0 to 65535"},
        {{"--per-address", "0"}, "--per-address needs a number from 1 to 100000"},
        {{"--role", "guest"}, "--role is teacher or admin"},
        {{"--add-user", "a@b.pt"}, "--add-user needs --role teacher or --role admin"},
        {{"--password-stdin"}, "--role and --password-stdin go with --add-user"},
        {{"--database"}, "option --database needs a value"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_FALSE(parsed.ok()) << c.error;
        EXPECT_EQ(parsed.message(), c.error);
    }
    // An option added to the parser should be added to this list, which keeps the usage text
    // complete.
    for (const char* option : {"--port", "--listen", "--per-address", "--data-dir", "--database", "--content",
                               "--export-certs", "--list-received", "--add-user", "--role", "--password-stdin"})
        EXPECT_NE(usage().find(option), std::string::npos) << option;
}

} // namespace
} // namespace vilmora::webplatform
