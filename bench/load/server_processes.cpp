/*
 * Starts server processes with fork and exec, learns each one's port from its stdout through a
 * pipe, and ends them by signal. A server joins the shared list only once its port is known, and
 * later calls refer to it by its index there. A pid of -1 marks an entry whose process has already
 * been waited for, so killing and stopping can be repeated, and the destructor stops whatever is
 * left.
 */
#include "server_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace vilmora::load {

ServerProcesses::ServerProcesses(std::filesystem::path binary, std::filesystem::path dataDir,
    std::filesystem::path content, std::string database)
    : m_binary(std::move(binary)), m_dataDir(std::move(dataDir)), m_content(std::move(content)),
      m_database(std::move(database))
{
}

ServerProcesses::~ServerProcesses()
{
    stopAll();
}

bool ServerProcesses::startOne(std::string& error)
{
    int out[2];
    if (pipe(out) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    std::vector<std::string> arguments = {m_binary.string(), "--port", "0", "--data-dir", m_dataDir.string(),
        "--content", m_content.string(), "--database", m_database};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        const int none = ::open("/dev/null", O_WRONLY);
        dup2(none, 2); // one line per request: not wanted under load
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    // While the parent held this write end, fgets would never see end of file from a child that
    // died early.
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        error = "cannot start " + m_binary.string();
        return false;
    }
    FILE* lines = fdopen(out[0], "r");
    char line[512] = {};
    int port = 0;
    while (fgets(line, sizeof line, lines)) {
        // A line ending in localhost:40123/ gives 40123; other lines are skipped, and end of file
        // leaves port at 0.
        if (std::sscanf(line, "listening on https://localhost:%d/", &port) == 1)
            break;
    }
    fclose(lines); // the server writes nothing more on stdout
    if (port <= 0) {
        // A postgres address can carry a password, so the message masks it.
        error = "the server did not start (see vilmora-platform --database " + std::string(m_database.starts_with("postgres") ? "postgresql://..." : m_database) + ")";
        int status = 0;
        waitpid(child, &status, 0);
        return false;
    }
    m_servers.push_back({child, port});
    return true;
}

std::vector<int> ServerProcesses::ports() const
{
    std::vector<int> ports;
    for (const auto& server : m_servers)
        ports.push_back(server.port);
    return ports;
}

void ServerProcesses::kill(std::size_t index)
{
    auto& server = m_servers.at(index);
    if (server.pid <= 0)
        return;
    ::kill(server.pid, SIGKILL);
    int status = 0;
    waitpid(server.pid, &status, 0);
    // The entry stays, so other indexes hold and ports() still lists its port.
    server.pid = -1;
}

void ServerProcesses::stopAll()
{
    // Signalling all before waiting lets the servers shut down side by side.
    for (auto& server : m_servers) {
        if (server.pid > 0)
            ::kill(server.pid, SIGTERM);
    }
    for (auto& server : m_servers) {
        if (server.pid > 0) {
            int status = 0;
            waitpid(server.pid, &status, 0);
            server.pid = -1;
        }
    }
}

} // namespace vilmora::load
