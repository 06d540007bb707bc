// Feeds arbitrary bytes to the script parser and the node path reader. Besides not crashing, it
// checks that line numbers only grow, that a drag's numbers are finite with no negative time, that
// a path's names are neither empty nor hold a '/', and that a text written back with quoted()
// parses to the same text.
#include "runner/script.h"

#include "engine/node_path.h"

#include <cmath>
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
            if (command.kind == vilmora::Command::Kind::Drag
                && (!std::isfinite(command.dx) || !std::isfinite(command.dy) || !(command.seconds >= 0)))
                std::abort();
        }
    }

    for (const std::string& name : engine::NodePath::parse(input).names)
        if (name.empty() || name.find('/') != std::string::npos)
            std::abort();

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
