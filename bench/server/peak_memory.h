#pragma once
// Peak resident memory: this process's high-water mark (resettable, so each benchmark sees its own
// peak) and a child program's peak.
//
// Hazard: wait4's ru_maxrss of a spawned child is never below the parent's resident size, because exec
// keeps the high-water mark of the address space it replaces (posix_spawn runs the child in the
// parent's until then). The child's own peak is therefore read from its /proc status while it is held
// by ptrace just before it exits; ru_maxrss is reported as well.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// VmHWM or VmRSS of this process in KiB, from /proc/self/status; 0 when unreadable.
std::uint64_t peakRssKiB();
std::uint64_t currentRssKiB();
// Sets the high-water mark back to the current resident size (Linux 4.0 and later); false when the
// kernel refused, in which case peakRssKiB() still includes earlier peaks.
bool resetPeakRss();

struct ChildRun {
    int exitCode = -1;          // -1 when it could not be started or did not exit normally
    std::uint64_t peakRssKiB = 0;  // the program's own VmHWM at exit; 0 when it could not be traced
    std::uint64_t maxRssKiB = 0;   // wait4's ru_maxrss (includes the parent's size, see above)
    std::string error;          // why it could not be started
};
// Runs `argv[0]` found on PATH with `argv`, without a shell, and waits for it.
ChildRun runChild(const std::vector<std::string>& argv);

} // namespace bench
