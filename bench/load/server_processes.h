#pragma once
// vilmora-platform servers run as processes of their own for the load tool: started one after the
// other on one data folder and database (the first makes the certificates and packages), each
// reporting its port, and stopped (or killed) by their process id.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vilmora::load {

struct ServerProcess {
    pid_t pid = -1;
    int port = 0;
};

class ServerProcesses {
public:
    ServerProcesses(std::filesystem::path binary, std::filesystem::path dataDir, std::filesystem::path content,
        std::string database);
    ~ServerProcesses();

    // Starts one more server and waits for its "listening on" line; false (with `error`) if it fails.
    bool startOne(std::string& error);
    const std::vector<ServerProcess>& servers() const { return m_servers; }
    std::vector<int> ports() const;

    // SIGKILL, as a crash would: nothing is flushed or answered.
    void kill(std::size_t index);
    // SIGTERM to every server still running, and waits for each.
    void stopAll();

private:
    std::filesystem::path m_binary, m_dataDir, m_content;
    std::string m_database;
    std::vector<ServerProcess> m_servers;
};

} // namespace vilmora::load
