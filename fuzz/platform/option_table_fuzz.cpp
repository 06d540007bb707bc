// Any command line (one argument a line) through an option table with a flag, a required value
// option, one that may not repeat and positional arguments. Besides not crashing: a run means the
// required option was taken, no option was handed an empty value or an option as a positional one,
// and a mistake is one line.
#include "command_line.h"
#include "platform/cli/option_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace cli = platform::cli;
    const auto fail = [] { std::abort(); };
    bool flag = false;
    std::vector<std::string> taken;
    const auto value = [&](const std::string& v) -> platform::Result<void> {
        if (v.empty())
            fail();
        taken.push_back(v);
        return platform::success();
    };
    const cli::Table table{
        .usage = {"fuzz [options] FILE..."},
        .options = {{"--out", "DIR", "required", value, cli::Required::Yes},
                    {"--level", "N", "a value", value},
                    {"--quiet", "", "a flag", cli::raise(flag)}},
        .positional = [&](const std::string& v) -> platform::Result<void> {
            if (v.size() > 1 && v[0] == '-')
                fail();
            return platform::success();
        },
        .repeats = cli::Repeats::Refused,
    };
    const auto read = cli::read(table, fuzzing::argumentLines(data, size));
    if (read && *read == cli::Outcome::Run && taken.empty())
        fail();
    if (!read && (read.message().empty() || read.message().find('\n') != std::string::npos))
        fail();
    if (cli::helpText(table).find("--quiet") == std::string::npos)
        fail();
    return 0;
}
