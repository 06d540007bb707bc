/*
 * Reads memory figures from Linux's /proc, for this process and for a child program run to its
 * end. The child is traced so that it pauses just before exit, while its status file still shows
 * its own peak.
 */
#include "peak_memory.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

namespace {

std::uint64_t statusField(const std::string& key, const std::string& file = "/proc/self/status")
{
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        // The colon makes the match exact. "VmHWM: 5124 kB" yields 5124; an unreadable file or an
        // absent field yields 0.
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream fields(line.substr(key.size() + 1));
            std::uint64_t kib = 0;
            fields >> kib;
            return kib;
        }
    }
    return 0;
}

} // namespace

std::uint64_t peakRssKiB() { return statusField("VmHWM"); }
std::uint64_t currentRssKiB() { return statusField("VmRSS"); }

bool resetPeakRss()
{
    std::ofstream clear("/proc/self/clear_refs");
    // Writing 5 sets the kernel's peak back to the current resident size, so a later peakRssKiB()
    // covers only what follows.
    clear << "5";
    return static_cast<bool>(clear.flush());
}

ChildRun runChild(const std::vector<std::string>& argv)
{
    ChildRun run;
    // These pointers borrow the strings in argv, which must hold at least the program name.
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ); error != 0) {
        run.error = "cannot start " + argv[0] + ": " + std::strerror(error);
        return run;
    }
    // posix_spawnp returns once the program runs; from here on it stops once more, just before exit.
    const bool traced = ::ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) == 0;
    const std::string statusFile = "/proc/" + std::to_string(pid) + "/status";
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t waited = ::wait4(pid, &status, 0, &usage);
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited != pid) {
            run.error = "cannot wait for " + argv[0] + ": " + std::strerror(errno);
            return run;
        }
        if (!WIFSTOPPED(status))
            break;
        // Each stop must be continued or the child would hang. A real signal is handed back, since
        // passing 0 would swallow it.
        int passOn = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            run.peakRssKiB = statusField("VmHWM", statusFile);
        else if (status >> 16 == 0) // a signal on its way to the program, not a trace event
            passOn = WSTOPSIG(status);
        ::ptrace(PTRACE_CONT, pid, nullptr, passOn);
    }
    if (!traced)
        run.peakRssKiB = 0;
    // Unlike VmHWM, this figure can include memory from before the child's exec, so a large parent
    // may inflate it.
    run.maxRssKiB = static_cast<std::uint64_t>(usage.ru_maxrss); // KiB on Linux
    // A child killed by a signal has no exit code, so the field keeps its initial value.
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

} // namespace bench
