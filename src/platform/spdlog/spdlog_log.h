#pragma once
// SpdlogLog: platform::Log written to the console and, when given a file, to that file as well.

#include "platform/log.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace spdlog {
class logger;
}

namespace platform::spdlog {

class SpdlogLog : public Log {
public:
    // A file that cannot be opened is reported on the console and skipped; logging goes on.
    explicit SpdlogLog(std::optional<std::filesystem::path> file = std::nullopt);
    ~SpdlogLog() override;

    void write(LogLevel level, std::string_view line) override;

private:
    std::shared_ptr<::spdlog::logger> m_logger;
};

} // namespace platform::spdlog
