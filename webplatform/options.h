#pragma once
// The command line of vilmora-platform.

#include "platform/result.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vilmora::webplatform {

enum class Action { Serve, ExportCertificates, ListReceived, AddUser, ShowHelp };

struct Options {
    Action action = Action::Serve;
    int port = 0;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::filesystem::path exportDir;
    // --add-user EMAIL --role teacher|admin [--password-stdin]
    std::string addUserEmail;
    std::string role;
    bool passwordStdin = false;
    std::string database; // empty: <dataDir>/platform.db
    std::string listen = "127.0.0.1";
    std::size_t perAddress = 256;
};

// `defaultDataDir` and `defaultContentDir` fill the folders the command line leaves out.
platform::Result<Options> parseOptions(const std::vector<std::string>& arguments,
    const std::filesystem::path& defaultDataDir, const std::filesystem::path& defaultContentDir);

const std::string& usage();

} // namespace vilmora::webplatform
