#include "platform/spdlog/spdlog_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace platform::spdlog {

namespace {

::spdlog::level::level_enum toSpdlog(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return ::spdlog::level::info;
    case LogLevel::Warning:
        return ::spdlog::level::warn;
    case LogLevel::Error:
        return ::spdlog::level::err;
    }
    return ::spdlog::level::err;
}

} // namespace

SpdlogLog::SpdlogLog(std::optional<std::filesystem::path> file)
{
    std::vector<::spdlog::sink_ptr> sinks{std::make_shared<::spdlog::sinks::stderr_color_sink_mt>()};
    std::string fileProblem;
    if (file) {
        try {
            sinks.push_back(std::make_shared<::spdlog::sinks::basic_file_sink_mt>(file->string()));
        } catch (const std::exception& e) {
            fileProblem = "cannot open the log file " + file->string() + ": " + e.what();
        }
    }
    // Not registered with spdlog's global registry, so several logs can exist side by side.
    m_logger = std::make_shared<::spdlog::logger>("vilmora", sinks.begin(), sinks.end());
    m_logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    m_logger->set_level(::spdlog::level::info);
    m_logger->flush_on(::spdlog::level::info);
    if (!fileProblem.empty())
        write(LogLevel::Warning, fileProblem);
}

SpdlogLog::~SpdlogLog() = default;

void SpdlogLog::write(LogLevel level, std::string_view line)
{
    try {
        m_logger->log(toSpdlog(level), "{}", line);
    } catch (...) {
        // A log line that cannot be written is dropped; logging never fails its caller.
    }
}

} // namespace platform::spdlog
