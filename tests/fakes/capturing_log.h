#pragma once
// A log that keeps every line it is given, in order, so a test can look at what was said.

#include "platform/log.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fakes {

class CapturingLog : public platform::Log {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    void write(platform::LogLevel level, std::string_view line) override { lines.push_back({level, std::string(line)}); }

    // True when some line's text equals `text` exactly.
    bool contains(std::string_view text) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; });
    }
    // True when some line at `level` equals `text` exactly.
    bool contains(platform::LogLevel level, std::string_view text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& l) { return l.level == level && l.text == text; });
    }
    // True when some line's text has `part` anywhere in it.
    bool containsPart(std::string_view part) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& l) { return l.text.find(part) != std::string::npos; });
    }
    std::size_t count(platform::LogLevel level) const
    {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level; }));
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& l : lines)
            out.push_back(l.text);
        return out;
    }
    void clear() { lines.clear(); }

    std::vector<Line> lines;
};

} // namespace fakes
