// vilmora-package-check PACKAGE...: whether each game package, AR book pack or folder is playable.
#include "package_check.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Goes to standard output when asked for with --help, and to standard error after a usage mistake.
constexpr const char* kUsage =
    "usage: vilmora-package-check PACKAGE...\n"
    "Checks a game package (jogoid<id>.zip), the AR book pack (os33arbooks.zip) or a folder holding\n"
    "either, offline: documents, media files, AR references, marker pictures and counts.\n"
    "Prints one line per finding, tab-separated: error|warning|note, the file, what is wrong;\n"
    "then \"result<TAB>playable|not playable<TAB>...\". With several packages, each report starts with\n"
    "\"package<TAB>PATH\". Exit status: 0 when every package is playable, 1 when one is not, 2 on bad use.\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "vilmora-package-check: no package given\n" << kUsage;
        return 2;
    }
    // All arguments are looked at before any package is checked, so a mistake in the last one ends
    // the program without a half-finished set of reports.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::cerr << "vilmora-package-check: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
        std::error_code ec;
        // With an error code, a path that cannot be examined does not throw but counts as not
        // found.
        if (!std::filesystem::exists(arg, ec)) {
            std::cerr << "vilmora-package-check: " << arg << ": no such file or folder\n";
            return 2;
        }
    }
    bool playable = true;
    for (int i = 1; i < argc; ++i) {
        // The program's own name is counted in argc, so more than 2 means at least two packages.
        if (argc > 2)
            std::cout << "package\t" << argv[i] << "\n";
        const auto report = vilmora::packagecheck::checkPackage(argv[i]);
        vilmora::packagecheck::print(report, std::cout);
        // Once false, this stays false, but the loop goes on so that every package gets its
        // report.
        playable = playable && report.playable();
    }
    return playable ? 0 : 1;
}
