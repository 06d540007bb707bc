#include "options.h"

#include "request_paths.h"

namespace vilmora::webplatform {

platform::Result<Options> parseOptions(const std::vector<std::string>& arguments,
    const std::filesystem::path& defaultDataDir, const std::filesystem::path& defaultContentDir)
{
    Options options;
    options.dataDir = defaultDataDir;
    options.contentDir = defaultContentDir;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.action = Action::ShowHelp;
            return options;
        }
        if (name == "--list-received") {
            options.action = Action::ListReceived;
            continue;
        }
        if (name == "--password-stdin") {
            options.passwordStdin = true;
            continue;
        }
        if (name != "--port" && name != "--data-dir" && name != "--content" && name != "--export-certs"
            && name != "--add-user" && name != "--role" && name != "--database"
            && name != "--listen" && name != "--per-address")
            return platform::Error{"unknown option: " + name};
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return platform::Error{name + " needs a value"};
        const auto& value = arguments[++i];
        if (name == "--port") {
            const auto port = parseDecimal(value);
            if (!port || *port > 65535)
                return platform::Error{"--port needs a number from 0 to 65535"};
            options.port = *port;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--per-address") {
            const auto bound = parseDecimal(value);
            if (!bound || *bound < 1 || *bound > 100000)
                return platform::Error{"--per-address needs a number from 1 to 100000"};
            options.perAddress = static_cast<std::size_t>(*bound);
        } else if (name == "--listen") {
            options.listen = value;
        } else if (name == "--database") {
            options.database = value;
        } else if (name == "--content") {
            options.contentDir = value;
        } else if (name == "--add-user") {
            options.action = Action::AddUser;
            options.addUserEmail = value;
        } else if (name == "--role") {
            if (value != "teacher" && value != "admin")
                return platform::Error{"--role is teacher or admin"};
            options.role = value;
        } else {
            options.action = Action::ExportCertificates;
            options.exportDir = value;
        }
    }
    if (options.action == Action::AddUser && options.role.empty())
        return platform::Error{"--add-user needs --role teacher or --role admin"};
    if (options.action != Action::AddUser && (!options.role.empty() || options.passwordStdin))
        return platform::Error{"--role and --password-stdin go with --add-user"};
    return options;
}

const std::string& usage()
{
    static const std::string text = R"(Usage: vilmora-platform [options]

Stand-in for the Vilmora web platform: the API under /api/, the file storage under /storage/ and the
privacy page /privacidade.php, over HTTPS (on 127.0.0.1 unless --listen says otherwise). /tiles/<z>/<x>/<y>.png serves map tiles
(Web Mercator, 256 px) drawn from the content's map outline. Teachers make, publish and follow their
games in the editor at /editor/ (accounts from --add-user); /jogos/<id> leads to a game's results there.

  --port N            port to listen on; 0 (the default) picks a free one
  --listen ADDRESS    the address to listen on (default 127.0.0.1); e.g. 0.0.0.0 for a server that a
                      load balancer on another machine reaches
  --per-address N     open connections one client address may hold at once (default 256); raise it
                      behind a load balancer whose connections all come from one address
  --data-dir DIR      certificates, database and packed games (default: $XDG_DATA_HOME/vilmora-platform)
  --database DB       where the records are kept: an SQLite file (default: DIR/platform.db of
                      --data-dir), or PostgreSQL as postgresql://USER@HOST/DB or
                      postgresql:///DB?host=/socket/dir; several servers may share one PostgreSQL
                      database and one --data-dir
  --content DIR       sample content to pack (default: the source tree's webplatform/content)
  --export-certs DIR  write the root and intermediate CA certificates as DER into DIR
                      (HARICA-Root-2021.der, GEANT-TLS-RSA-1.der) and exit
  --list-received     print every form received (in --database, or the data folder's file), oldest first, one JSON object a
                      line: {"path": "saveEstatistica", "at": "<UTC time>", "fields": [["jogo_id", "1"], ...]}
                      with the fields in the order received, and exit
  --add-user EMAIL    create an account and exit; prints its one-time password, unless
  --role ROLE           teacher (sees and changes their own games) or admin (all games, accounts)
  --password-stdin      reads the password from the first line of standard input instead
  --help              show this text

Once ready it prints "listening on https://localhost:PORT/" and logs one line per request on stderr.
SIGINT or SIGTERM stops it.
)";
    return text;
}

} // namespace vilmora::webplatform
