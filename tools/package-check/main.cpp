// vilmora-package-check PACKAGE...: whether each game package, AR book pack or folder is playable.
#include "package_check.h"
#include "platform/cli/option_table.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "vilmora-package-check";

// The handler keeps a reference to the caller's vector and fills it later, during readArguments,
// so the vector must outlive the table. main declares it first for that reason.
platform::cli::Table optionTable(std::vector<std::string>& packages)
{
    return {
        .usage = {"vilmora-package-check PACKAGE..."},
        .about = R"(Checks a game package (jogoid<id>.zip), the AR book pack (os33arbooks.zip) or a folder holding
either, offline: documents, media files, AR references, marker pictures and counts.
Prints one line per finding, tab-separated: error|warning|note, the file, what is wrong;
then "result<TAB>playable|not playable<TAB>...". With several packages, each report starts with
"package<TAB>PATH". Exit status: 0 when every package is playable, 1 when one is not, 2 on bad use.
)",
        .positional = [&packages](const std::string& package) -> platform::Result<void> {
            packages.push_back(package);
            return platform::success();
        },
    };
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> packages;
    const auto table = optionTable(packages);
    // A value here ends the run and is the exit status; an empty answer means carry on with the
    // paths collected.
    if (const auto stop = platform::cli::readArguments(kProgram, table, argc, argv))
        return *stop;
    if (packages.empty())
        return platform::cli::refuse(kProgram, "no package given", platform::cli::helpText(table));
    // Each path is tested before the first check starts, so a mistyped third package gives status
    // 2 with no partial reports on standard output. With the error_code form a failed lookup does
    // not throw and counts as absent.
    for (const auto& package : packages) {
        std::error_code ec;
        if (!std::filesystem::exists(package, ec)) {
            std::cerr << kProgram << ": " << package << ": no such file or folder\n";
            return 2;
        }
    }
    bool playable = true;
    for (const auto& package : packages) {
        if (packages.size() > 1)
            std::cout << "package\t" << package << "\n";
        const auto report = vilmora::packagecheck::checkPackage(package);
        vilmora::packagecheck::print(report, std::cout);
        // There is no early exit: later packages are still checked and printed after one fails.
        // Warnings and notes leave the status at 0.
        playable = playable && report.playable();
    }
    return playable ? 0 : 1;
}
