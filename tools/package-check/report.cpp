/*
 * Counts findings by severity and prints them in the order they were added, followed by the result
 * line; notes are listed but not totalled there.
 */
#include "report.h"

#include <algorithm>

namespace vilmora::packagecheck {

int Report::count(Severity severity) const
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [severity](const Finding& f) { return f.severity == severity; }));
}

void print(const Report& report, std::ostream& out)
{
    // Indexed by the numeric value of Severity, so the order must match the enum.
    static const char* const names[] = {"error", "warning", "note"};
    for (const auto& f : report.findings)
        out << names[static_cast<int>(f.severity)] << '\t' << f.where << '\t' << f.what << '\n';
    out << "result\t" << (report.playable() ? "playable" : "not playable") << '\t' << report.count(Severity::Error)
        << " errors, " << report.count(Severity::Warning) << " warnings (" << report.kind << ")\n";
}

} // namespace vilmora::packagecheck
