// Feeds arbitrary bytes to the script parser. Besides not crashing, it checks that line numbers
// only grow and that a text written back with quoted() parses to the same text.
#include "runner/script.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::map<std::string, vilmora::ArgumentCount, std::less<>> extra{{"screenshot", {1, 1}}};
    if (auto commands = vilmora::parseScript(input, extra)) {
        int last = 0;
        for (const auto& command : *commands) {
            if (command.lineNumber <= last)
                std::abort();
            last = command.lineNumber;
        }
    }

    // Round trip: any text without a line break in its raw bytes survives quoting.
    std::string text(input);
    const std::string line = "expect a text " + vilmora::quoted(text);
    if (line.find('\n') == std::string::npos) {
        auto parsed = vilmora::parseScript(line);
        if (!parsed || parsed->size() != 1 || (*parsed)[0].condition.text != text)
            std::abort();
    }
    return 0;
}
