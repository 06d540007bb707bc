// vilmora-platform: the command line around PlatformServer.

#include "options.h"
#include "platform/cli/option_table.h"
#include "platform_server.h"
#include "received_list.h"
#include "db/received_store.h"
#include "editor/accounts.h"
#include "editor/passwords.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

using namespace vilmora::webplatform;

namespace {

// An environment variable that is set but empty counts as unset. Without either one, the result is
// a relative path, so the data then depends on the working directory.
std::filesystem::path defaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vilmora-platform";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/vilmora-platform";
    return "vilmora-platform-data";
}

int exportCertificates(const Options& options)
{
    // Loads the certificates or creates them in the data folder, so exporting also works before
    // the server has ever run.
    auto certificates = Certificates::loadOrCreate(options.dataDir);
    if (!certificates) {
        std::cerr << "vilmora-platform: " << certificates.message() << "\n";
        return 1;
    }
    if (auto exported = certificates->exportDer(options.exportDir); !exported) {
        std::cerr << "vilmora-platform: " << exported.message() << "\n";
        return 1;
    }
    std::cout << "wrote " << (options.exportDir / kRootDerName).string() << " and "
              << (options.exportDir / kIntermediateDerName).string() << std::endl;
    return 0;
}

int listReceived(const Options& options)
{
    const auto file = options.dataDir / "platform.db";
    // Only the default file is tested for existence; a database named in the options goes straight
    // to opening. Having received nothing is not a failure, hence the 0.
    if (options.database.empty() && !std::filesystem::exists(file)) {
        std::cerr << "vilmora-platform: nothing received yet (no " << file.string() << ")\n";
        return 0;
    }
    auto database = db::openDatabase(options.database.empty() ? file.string() : options.database);
    if (!database) {
        std::cerr << "vilmora-platform: " << database.message() << "\n";
        return 1;
    }
    auto forms = db::ReceivedStore(**database).forms();
    if (!forms) {
        std::cerr << "vilmora-platform: " << forms.message() << "\n";
        return 1;
    }
    for (const auto& form : *forms)
        std::cout << receivedFormLine(form) << "\n";
    // Flushing first brings out late write errors, such as a full disk, so that the exit code can
    // report them.
    std::cout.flush();
    return std::cout ? 0 : 1;
}

// Creates an account; its password is printed once (or read from standard input) and kept only as a hash.
int addUser(const Options& options)
{
    std::error_code error;
    // The error is not looked at here; if the folder is unusable, opening the database inside it
    // is what fails and gets reported.
    std::filesystem::create_directories(options.dataDir, error);
    const auto location = options.database.empty() ? (options.dataDir / "platform.db").string() : options.database;
    auto database = db::openDatabase(location);
    if (!database) {
        std::cerr << "vilmora-platform: " << database.message() << "\n";
        return 1;
    }
    std::string password;
    if (options.passwordStdin) {
        std::getline(std::cin, password);
        // getline removes only the line feed, so input with CRLF line ends would otherwise leave a
        // carriage return in the password.
        if (!password.empty() && password.back() == '\r')
            password.pop_back();
        // Counts bytes, so an accented letter in UTF-8 counts as two. The exit code 2 sets refused
        // input apart from the 1 of failed work.
        if (password.size() < 8) {
            std::cerr << "vilmora-platform: the password must have at least 8 characters\n";
            return 2;
        }
    } else {
        password = editor::oneTimePassword();
    }
    auto hash = editor::hashPassword(password);
    if (!hash) {
        std::cerr << "vilmora-platform: " << hash.message() << "\n";
        return 1;
    }
    // Dereferenced without a test, so options.role must already hold a name that parseRole knows.
    const auto role = *editor::parseRole(options.role);
    // Records whether the password was chosen by its owner or generated here, so that the store
    // can tell the two apart.
    auto id = editor::AccountStore(**database).create(options.addUserEmail, role, *hash,
        options.passwordStdin ? editor::AccountStore::Password::Own : editor::AccountStore::Password::OneTime);
    if (!id) {
        std::cerr << "vilmora-platform: " << id.message() << "\n";
        return 1;
    }
    std::cout << "created " << options.role << " account " << options.addUserEmail << "\n";
    // A password read from standard input is not echoed. A generated one is shown only after the
    // account exists, so no password is printed for an account that failed.
    if (!options.passwordStdin)
        std::cout << "one-time password: " << password << "\n";
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int serve(const Options& options)
{
    // Block the stop signals in every thread; the main thread then waits for them with sigwait.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the server starts, because new threads inherit the mask of the thread that
    // creates them. A thread without it could take the signal and end the process with no orderly
    // stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ServerConfig config;
    config.port = options.port;
    config.dataDir = options.dataDir;
    config.contentDir = options.contentDir;
    config.database = options.database;
    config.host = options.listen;
    config.limits.perAddress = options.perAddress;
    auto server = PlatformServer::start(std::move(config));
    if (!server) {
        std::cerr << "vilmora-platform: " << server.message() << "\n";
        return 1;
    }
    // The port is asked of the running server, not taken from the options. endl flushes at once,
    // so a program waiting for this line sees it even through a pipe.
    std::cout << "listening on https://localhost:" << (*server)->port() << "/" << std::endl;

    int received = 0;
    // The main thread sleeps here while the server works, until SIGINT or SIGTERM arrives; the
    // stop then runs as ordinary code, free of the limits of a signal handler.
    sigwait(&signals, &received);
    std::cerr << "stopping (signal " << received << ")" << std::endl;
    (*server)->stop();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The default data folder is worked out before parsing and handed in, so parseOptions need not
    // read the environment for it.
    auto options = parseOptions(arguments, defaultDataDir(), VILMORA_WEBPLATFORM_CONTENT);
    if (!options)
        return ::platform::cli::refuse("vilmora-platform", options.message(), usage());
    switch (options->action) {
    case Action::ShowHelp:
        return ::platform::cli::showHelp(usage());
    case Action::ExportCertificates:
        return exportCertificates(*options);
    case Action::ListReceived:
        return listReceived(*options);
    case Action::AddUser:
        return addUser(*options);
    case Action::Serve:
        // Serving leaves the switch for the return below, which gives the function a result on
        // every path.
        break;
    }
    return serve(*options);
}
