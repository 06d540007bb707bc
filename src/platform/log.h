#pragma once
// The platform log: lines for developers at three levels. The app relies on each line being written
// whole, in call order, and on nothing here ever failing or throwing.

#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
};

} // namespace platform
