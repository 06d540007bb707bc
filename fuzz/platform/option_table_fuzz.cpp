// Any command line (one argument a line) through an option table with a flag, a required value
// option, one that may not repeat and positional arguments. Besides not crashing: a run means the
// required option was taken, no option was handed an empty value, and a mistake is one line.
#include "platform/cli/option_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace cli = platform::cli;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\n') {
            args.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    }

    bool flag = false;
    std::vector<std::string> taken;
    const auto value = [&taken](const std::string& v) -> platform::Result<void> {
        require(!v.empty());
        taken.push_back(v);
        return platform::success();
    };
    const cli::Table table{
        .usage = {"fuzz [options] FILE..."},
        .options = {{"--out", "DIR", "required", value, cli::Required::Yes},
                    {"--level", "N", "a value", value},
                    {"--quiet", "", "a flag", cli::raise(flag)}},
        .positional = [](const std::string& v) -> platform::Result<void> {
            require(v.empty() || v == "-" || v[0] != '-'); // never an option
            return platform::success();
        },
        .repeats = cli::Repeats::Refused,
    };
    const auto read = cli::read(table, args);
    if (read && *read == cli::Outcome::Run)
        require(!taken.empty());
    if (!read)
        require(!read.message().empty() && read.message().find('\n') == std::string::npos);
    require(cli::helpText(table).find("--quiet") != std::string::npos);
    return 0;
}
