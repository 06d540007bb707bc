/*
 * Builds a private PostgreSQL cluster by running the installed server programs as child processes,
 * then hands out databases in it over libpq. start() finds the programs, makes the folder, runs
 * initdb and then pg_ctl, and returns the object only once the server answers. The folder path is
 * the shared state: data, logs and socket lie in it, uri() is built from it, and the destructor
 * stops the server before removing it.
 */
#include "throwaway_postgresql.h"

#include <libpq-fe.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace vilmora::webplatform::db {

namespace {

// Each server has its socket in its own folder, so several can run at once with this same number.
constexpr int kPort = 5432; // only names the socket file; nothing listens on TCP
constexpr const char* kUser = "vilmora";

// Runs a program (as "nobody" when we are root), its output appended to `log`; true when it exits 0.
bool run(std::vector<std::string> arguments, const std::filesystem::path& log)
{
    // The "--" ends runuser's own options, so that flags such as -D reach the program that
    // follows.
    if (geteuid() == 0)
        arguments.insert(arguments.begin(), {"runuser", "-u", "nobody", "--"});
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        const int none = ::open("/dev/null", O_RDONLY);
        if (none >= 0)
            dup2(none, 0);
        // The programs change into the cluster's folder; root's home may be closed to "nobody".
        if (chdir(log.parent_path().c_str()) != 0)
            _exit(126);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 makes run() answer false there.
        _exit(127);
    }
    int status = 0;
    // waitpid also fails when a signal interrupts it, so the wait starts again.
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string tail(const std::filesystem::path& log)
{
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    auto all = text.str();
    return all.size() > 600 ? all.substr(all.size() - 600) : all;
}

} // namespace

std::optional<std::filesystem::path> ThrowawayPostgresql::serverPrograms()
{
    // A value that is not empty settles the matter: without initdb there the answer is nothing,
    // not a search of the Debian folders.
    if (const char* given = std::getenv("VILMORA_PG_BINDIR"); given && *given) {
        if (std::filesystem::exists(std::filesystem::path(given) / "initdb"))
            return std::filesystem::path(given);
        return std::nullopt;
    }
    std::error_code error;
    std::vector<std::pair<int, std::filesystem::path>> found;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        const auto bin = entry.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl"))
            found.emplace_back(std::atoi(entry.path().filename().c_str()), bin);
    }
    if (found.empty())
        return std::nullopt;
    // Pairs compare by the version number first, so 15 wins over 9, which as text would sort after
    // it.
    return std::max_element(found.begin(), found.end())->second;
}

platform::Result<std::unique_ptr<ThrowawayPostgresql>> ThrowawayPostgresql::start(Durability durability)
{
    const auto programs = serverPrograms();
    if (!programs)
        return platform::Error{"the PostgreSQL server programs are not installed (Debian package postgresql)"};
    char pattern[] = "/tmp/vilmora-pg-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return platform::Error{"cannot create a temporary folder for PostgreSQL"};
    const std::filesystem::path folder = pattern;
    // From here the object owns the folder, so each error return below also removes it through the
    // destructor.
    std::unique_ptr<ThrowawayPostgresql> server(new ThrowawayPostgresql(*programs, folder));
    // mkdtemp opens the folder to its owner alone, so "nobody" could not enter it while it belongs
    // to root.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            return platform::Error{"cannot hand " + folder.string() + " to the user nobody"};
    }
    const auto log = folder / "programs.log";
    const auto data = (folder / "data").string();
    if (!run({(*programs / "initdb").string(), "-D", data, "-U", kUser, "-A", "trust", "-E", "UTF8", "--locale=C",
             "--no-sync"},
            log))
        return platform::Error{"initdb failed: " + tail(log)};
    std::string settings = "-k " + folder.string() + " -p " + std::to_string(kPort)
        + " -c listen_addresses= -c max_connections=300 -c shared_buffers=64MB";
    if (durability == Durability::Fast)
        settings += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
    // The server writes its own log, as the user it runs as.
    const auto serverLog = folder / "postgres.log";
    // With -w pg_ctl waits, here for at most 60 seconds, until the server takes connections, so
    // createDatabase() can connect as soon as start() returns.
    if (!run({(*programs / "pg_ctl").string(), "-D", data, "-l", serverLog.string(), "-w", "-t", "60", "-o", settings,
             "start"},
            log))
        return platform::Error{"pg_ctl start failed: " + tail(log) + tail(serverLog)};
    return server;
}

ThrowawayPostgresql::ThrowawayPostgresql(std::filesystem::path programs, std::filesystem::path folder)
    : m_programs(std::move(programs)), m_folder(std::move(folder))
{
}

ThrowawayPostgresql::~ThrowawayPostgresql()
{
    // start() can fail before a server runs; then there is no pid file and nothing to stop. Here
    // -w waits for the server to end, so that it no longer writes into the folder being removed.
    if (std::filesystem::exists(m_folder / "data" / "postmaster.pid"))
        (void)run({(m_programs / "pg_ctl").string(), "-D", (m_folder / "data").string(), "-m", "immediate", "-w",
                      "stop"},
            m_folder / "programs.log");
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string ThrowawayPostgresql::uri(std::string_view database) const
{
    // The host part stays empty and the folder goes in as a parameter, because libpq takes a host
    // that begins with a slash as a socket folder.
    return "postgresql:///" + std::string(database) + "?host=" + m_folder.string() + "&port=" + std::to_string(kPort)
        + "&user=" + kUser;
}

platform::Result<std::string> ThrowawayPostgresql::createDatabase()
{
    const std::string name = "vilmora_" + std::to_string(++m_created);
    // CREATE DATABASE has to be sent from a connection to a database that exists, hence
    // "postgres".
    PGconn* connection = PQconnectdb(uri("postgres").c_str());
    std::string failure;
    if (PQstatus(connection) != CONNECTION_OK) {
        failure = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            failure = PQresultErrorMessage(result);
        // The message belongs to the result, so it is copied into failure before this frees it.
        PQclear(result);
    }
    PQfinish(connection);
    if (!failure.empty())
        return platform::Error{"cannot create a PostgreSQL database: " + failure};
    return uri(name);
}

} // namespace vilmora::webplatform::db
