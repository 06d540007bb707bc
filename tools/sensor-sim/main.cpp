// vilmora-sensor-sim: a particle or noise sensor on a pseudo-terminal, so that the app's whole
// sensor path runs without hardware (`vilmora --sensor-device PATH`).

#include "platform/cli/option_table.h"
#include "sim_options.h"
#include "sim_readings.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onStop(int)
{
    g_stop = 1;
}

// Readings that wait unread beyond this are dropped, so a reader that comes back gets fresh ones.
constexpr int kStaleBytes = 512;

// Nobody reads: drops what waits unread ahead of the line just written, so that a reader that
// opens the terminal finds one whole, fresh reading waiting (and never an empty terminal).
void dropStale(int keeper, int justWritten)
{
    int pending = 0;
    if (::ioctl(keeper, FIONREAD, &pending) != 0 || pending <= kStaleBytes)
        return;
    int stale = pending - justWritten;
    char buffer[1024];
    while (stale > 0) {
        const ssize_t n = ::read(keeper, buffer, static_cast<std::size_t>(std::min(stale, static_cast<int>(sizeof buffer))));
        if (n <= 0)
            return;
        stale -= static_cast<int>(n);
    }
}

void addNanoseconds(timespec& t, long long ns)
{
    long long total = t.tv_nsec + ns;
    t.tv_sec += static_cast<time_t>(total / 1000000000LL);
    t.tv_nsec = static_cast<long>(total % 1000000000LL);
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = sensorsim::parseSimCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.outcome == sensorsim::ParsedSim::Outcome::Help)
        return platform::cli::showHelp(sensorsim::simUsage());
    if (parsed.outcome == sensorsim::ParsedSim::Outcome::Error)
        return platform::cli::refuse("vilmora-sensor-sim", parsed.error, sensorsim::simUsage());
    const sensorsim::SimOptions& options = parsed.options;

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        std::cerr << "vilmora-sensor-sim: cannot open a pseudo-terminal: " << std::strerror(errno) << "\n";
        return 1;
    }
    const char* path = ::ptsname(master);
    if (path == nullptr) {
        std::cerr << "vilmora-sensor-sim: cannot name the pseudo-terminal: " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::string terminal = path;
    // Holding the terminal open ourselves keeps it alive while readers come and go.
    const int keeper = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keeper < 0) {
        std::cerr << "vilmora-sensor-sim: cannot open " << terminal << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    termios mode{};
    if (::tcgetattr(keeper, &mode) == 0) {
        ::cfmakeraw(&mode);
        (void)::tcsetattr(keeper, TCSANOW, &mode);
    }
    (void)::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    (void)::fcntl(keeper, F_SETFL, ::fcntl(keeper, F_GETFL) | O_NONBLOCK);

    std::signal(SIGINT, onStop);
    std::signal(SIGTERM, onStop);
    std::signal(SIGPIPE, SIG_IGN);

    std::cout << terminal << std::endl;
    std::cerr << "vilmora-sensor-sim: " << sensorsim::displayName(options) << " sends "
              << (options.kind == sensorsim::Kind::Particles ? "particle" : "noise") << " readings at " << options.rate
              << " Hz on " << terminal << "\n";

    sensorsim::Readings readings(options);
    const long long period = static_cast<long long>(1e9 / options.rate);
    timespec next{};
    ::clock_gettime(CLOCK_MONOTONIC, &next);
    long sent = 0;
    while (!g_stop && (!options.count || sent < *options.count)) {
        const std::string line = readings.next() + "\n";
        const ssize_t n = ::write(master, line.data(), line.size());
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            std::cerr << "vilmora-sensor-sim: cannot write to " << terminal << ": " << std::strerror(errno) << "\n";
            return 1;
        }
        dropStale(keeper, n > 0 ? static_cast<int>(n) : 0);
        ++sent;
        addNanoseconds(next, period);
        while (!g_stop && ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
    }
    // Let a reader take the last readings before the terminal goes.
    if (options.count)
        ::usleep(200000);
    ::close(keeper);
    ::close(master);
    return 0;
}
