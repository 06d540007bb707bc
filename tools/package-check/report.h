#pragma once
// What a package check found: one line per fault or warning, each naming the file it is about.

#include <ostream>
#include <string>
#include <vector>

namespace vilmora::packagecheck {

enum class Severity { Error, Warning, Note };

struct Finding {
    Severity severity;
    std::string where; // the file, relative to the package ("infojogo.json", "arbooks/InitialInfo.json")
    std::string what;
};

struct Report {
    std::string kind; // "game package", "AR book pack"
    std::vector<Finding> findings;

    void error(std::string where, std::string what) { findings.push_back({Severity::Error, std::move(where), std::move(what)}); }
    void warning(std::string where, std::string what) { findings.push_back({Severity::Warning, std::move(where), std::move(what)}); }
    void note(std::string where, std::string what) { findings.push_back({Severity::Note, std::move(where), std::move(what)}); }
    int count(Severity severity) const;
    bool playable() const { return count(Severity::Error) == 0; }
};

// One line per finding ("error<TAB>where<TAB>what"), then
// "result<TAB>playable|not playable<TAB>N errors, M warnings".
void print(const Report& report, std::ostream& out);

} // namespace vilmora::packagecheck
