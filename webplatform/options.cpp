/*
 * Turns the command line into an Options value and makes the help text from the same table, so the
 * two cannot drift apart. optionTable ties each option to a take, a function that checks the value
 * and writes it into one Options object. parseOptions sets the defaults, lets cli::read run the
 * takes over them, and then checks the rules that span several options. Those rules wait until the
 * end because the options may come in any order.
 */
#include "options.h"

#include "platform/cli/option_table.h"
#include "request_paths.h"

namespace vilmora::webplatform {

namespace {

namespace cli = platform::cli;
using platform::Error;
using platform::Result;

// A take that reads a decimal number from `low` to `high` into `target`.
template <typename T>
cli::Take decimal(const char* name, T& target, int low, int high)
{
    // The bounds and the name pointer are copied into the take, but target is held by reference:
    // the Options it belongs to must outlive the table, and name should be a string literal. With
    // bounds 0 to 65535, "--port 70000" leaves port untouched and gives "--port needs a number
    // from 0 to 65535".
    return [=, &target](const std::string& value) -> Result<void> {
        const auto number = parseDecimal(value);
        if (!number || *number < low || *number > high)
            return Error{std::string(name) + " needs a number from " + std::to_string(low) + " to " +
                         std::to_string(high)};
        target = static_cast<T>(*number);
        return platform::success();
    };
}

// A take that stores the value and chooses what the program does.
cli::Take acting(Action action, Options& o, auto& target)
{
    // Options has a single action, so when several acting options are given, the take that runs
    // last decides it, though the targets of the others stay filled in.
    return [action, &o, &target](const std::string& value) -> Result<void> {
        o.action = action;
        target = value;
        return platform::success();
    };
}

cli::Table optionTable(Options& o)
{
    // The takes below keep references into o, so the table must not be used after o is gone.
    return {
        .usage = {"vilmora-platform [options]"},
        .about = R"(Stand-in for the Vilmora web platform: the API under /api/, the file storage under /storage/ and the
privacy page /privacidade.php, over HTTPS (on 127.0.0.1 unless --listen says otherwise).
/tiles/<z>/<x>/<y>.png serves map tiles (Web Mercator, 256 px) drawn from the content's map outline.
Teachers make, publish and follow their games in the editor at /editor/ (accounts from --add-user);
/jogos/<id> leads to a game's results there.
)",
        .options = {
            {"--port", "N", "port to listen on; 0 (the default) picks a free one", decimal("--port", o.port, 0, 65535)},
            {"--listen", "ADDRESS",
             "the address to listen on (default 127.0.0.1); e.g. 0.0.0.0 for a server that a load balancer on another "
             "machine reaches",
             cli::store(o.listen)},
            {"--per-address", "N",
             "open connections one client address may hold at once (default 256); raise it behind a load balancer "
             "whose connections all come from one address",
             decimal("--per-address", o.perAddress, 1, 100000)},
            {"--data-dir", "DIR", "certificates, database and packed games (default: $XDG_DATA_HOME/vilmora-platform)",
             cli::store(o.dataDir)},
            {"--database", "DB",
             "where the records are kept: an SQLite file (default: DIR/platform.db of --data-dir), or PostgreSQL as "
             "postgresql://USER@HOST/DB or postgresql:///DB?host=/socket/dir; several servers may share one "
             "PostgreSQL database and one --data-dir",
             cli::store(o.database)},
            {"--content", "DIR", "sample content to pack (default: the source tree's webplatform/content)",
             cli::store(o.contentDir)},
            {"--export-certs", "DIR",
             "write the root and intermediate CA certificates as DER into DIR (HARICA-Root-2021.der, "
             "GEANT-TLS-RSA-1.der) and exit",
             acting(Action::ExportCertificates, o, o.exportDir)},
            {"--list-received", "",
             "print every form received (in --database, or the data folder's file), oldest first, one JSON object a "
             "line: {\"path\": \"saveEstatistica\", \"at\": \"<UTC time>\", \"fields\": [[\"jogo_id\", \"1\"], ...]} "
             "with the fields in the order received, and exit",
             [&o](const std::string&) -> Result<void> {
                 // This option has no value to keep, so it sets the action itself instead of going
                 // through acting().
                 o.action = Action::ListReceived;
                 return platform::success();
             }},
            {"--add-user", "EMAIL", "create an account and exit; prints its one-time password, unless --password-stdin",
             acting(Action::AddUser, o, o.addUserEmail)},
            {"--role", "ROLE",
             "with --add-user: teacher (sees and changes their own games) or admin (all games, accounts)",
             [&o](const std::string& value) -> Result<void> {
                 // Just the spelling is checked here, as --add-user may still follow. An empty
                 // value is refused too, which lets parseOptions read an empty role as "not
                 // given".
                 if (value != "teacher" && value != "admin")
                     return Error{"--role is teacher or admin"};
                 o.role = value;
                 return platform::success();
             }},
            {"--password-stdin", "", "with --add-user: read the password from the first line of standard input instead",
             cli::raise(o.passwordStdin)},
        },
        .after = R"(Once ready it prints "listening on https://localhost:PORT/" and logs one line per request on stderr.
SIGINT or SIGTERM stops it.
)",
    };
}

} // namespace

platform::Result<Options> parseOptions(const std::vector<std::string>& arguments,
    const std::filesystem::path& defaultDataDir, const std::filesystem::path& defaultContentDir)
{
    Options options;
    // The defaults go in before the takes run, so that a folder named on the command line replaces
    // them.
    options.dataDir = defaultDataDir;
    options.contentDir = defaultContentDir;
    // Help returns ahead of the checks below, so an incomplete set of options cannot turn a
    // request for help into an error.
    if (VILMORA_TRY(cli::read(optionTable(options), arguments)) == cli::Outcome::Help) {
        options.action = Action::ShowHelp;
        return options;
    }
    if (options.action == Action::AddUser && options.role.empty())
        return platform::Error{"--add-user needs --role teacher or --role admin"};
    // This also catches an --add-user whose action another option has replaced: if the action ends
    // as ListReceived while role is "admin", the call is refused rather than the account being
    // silently skipped.
    if (options.action != Action::AddUser && (!options.role.empty() || options.passwordStdin))
        return platform::Error{"--role and --password-stdin go with --add-user"};
    return options;
}

const std::string& usage()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The table needs some Options to refer to; both stay inside the lambda and just
    // the finished text leaves it.
    static const std::string text = [] {
        Options unused;
        return cli::helpText(optionTable(unused));
    }();
    return text;
}

} // namespace vilmora::webplatform
