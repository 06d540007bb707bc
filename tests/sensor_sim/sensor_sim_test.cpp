// vilmora-sensor-sim: what its command line accepts, readings the app can read (one decimal), every
// Nth message malformed, and the program serving a reader that closes and reopens its terminal.

#include "sim_options.h"
#include "sim_readings.h"

#include "sensors/mensagem_sensor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using sensorsim::ParsedSim;

TEST(SensorSim, CommandLine)
{
    // An empty command line is valid, so each option has a default. The name "a,b" is refused;
    // nomeDoDispositivo cuts a device string at its first comma, so such a name would come back as
    // "a". `--rate` alone fails for want of its value.
    static const struct {
        std::vector<std::string> args;
        ParsedSim::Outcome outcome;
    } cases[] = {
        {{}, ParsedSim::Outcome::Run},
        {{"--kind", "noise", "--rate", "100", "--name", "Vilmora SOM 3", "--bad", "5"}, ParsedSim::Outcome::Run},
        {{"--rate", "0.5"}, ParsedSim::Outcome::Run},
        {{"--help"}, ParsedSim::Outcome::Help},
        {{"--kind", "smoke"}, ParsedSim::Outcome::Error},
        {{"--rate", "0"}, ParsedSim::Outcome::Error},
        {{"--rate", "-1"}, ParsedSim::Outcome::Error},
        {{"--rate", "fast"}, ParsedSim::Outcome::Error},
        {{"--rate", "5000"}, ParsedSim::Outcome::Error},
        {{"--bad", "0"}, ParsedSim::Outcome::Error},
        {{"--name", "a,b"}, ParsedSim::Outcome::Error},
        {{"--rate"}, ParsedSim::Outcome::Error},
        {{"--loud"}, ParsedSim::Outcome::Error},
    };
    for (const auto& c : cases) {
        const ParsedSim p = sensorsim::parseSimCommandLine(c.args);
        // The row without arguments has no args[0] to print.
        EXPECT_EQ(p.outcome, c.outcome) << (c.args.empty() ? "" : c.args[0]);
        if (p.outcome == ParsedSim::Outcome::Error) {
            EXPECT_FALSE(p.error.empty());
        }
    }
}

TEST(SensorSim, ReadingsWithOneDecimalAndEveryNthMalformed)
{
    EXPECT_EQ(sensorsim::oneDecimal(12.0), "12.0");
    EXPECT_EQ(sensorsim::oneDecimal(20.44), "20.4");
    // A half is rounded away from zero. printf with %.1f would normally give -0.2 here, because
    // -0.25 is exact in binary and a tie goes to the even digit.
    EXPECT_EQ(sensorsim::oneDecimal(-0.25), "-0.3");
    for (const auto kind : {sensorsim::Kind::Particles, sensorsim::Kind::Noise}) {
        sensorsim::SimOptions o;
        o.kind = kind;
        // Messages 3, 6 and so on up to 30 must be malformed, counting from 1 as the loop does.
        o.bad = 3;
        sensorsim::Readings readings(o);
        // A particle message has three fields split by bars, the middle one a whole number, as in
        // 12.0|3|4.5; a noise message is one decimal number.
        const std::regex particle(R"(\d+\.\d\|\d+\|\d+\.\d)"), noise(R"(\d+\.\d)");
        for (int i = 1; i <= 30; ++i) {
            const std::string m = readings.next();
            // Each message goes through the app's own reading functions, so the simulator is held
            // to what the app accepts.
            const bool readable = kind == sensorsim::Kind::Particles ? vilmora::lerMensagemParticulas(m).valida()
                                                                     : vilmora::lerMensagemRuido(m).has_value();
            EXPECT_EQ(readable, i % 3 != 0) << i << ": " << m;
            if (i % 3 != 0) {
                // regex_match has to cover the whole message, which also fixes the one decimal.
                EXPECT_TRUE(std::regex_match(m, kind == sensorsim::Kind::Particles ? particle : noise)) << m;
            }
        }
    }
}

// Reads lines from `path` until `count` have arrived or two seconds pass.
std::vector<std::string> readLines(const std::string& path, std::size_t count)
{
    std::vector<std::string> lines;
    // O_NOCTTY keeps the opened terminal from becoming the controlling terminal of the test
    // process.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY);
    if (fd < 0)
        return lines;
    std::string partial;
    // At most 200 waits of 10 ms, which gives the two seconds. The result can be shorter than
    // count, so callers check its size.
    for (int i = 0; i < 200 && lines.size() < count; ++i) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        // A read can end in the middle of a line, so the tail stays in partial until the next read
        // completes it. One read may also bring several lines, so more than count can be returned.
        partial.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
            lines.push_back(partial.substr(0, end));
    }
    ::close(fd);
    return lines;
}

TEST(SensorSim, ServesAReaderThatClosesAndReopensItsTerminal)
{
    // The macro must be a string literal, since it is joined to the arguments at compile time.
    // `--count 100` makes the program end by itself; the last fgets and pclose both wait for that.
    FILE* sim = ::popen(VILMORA_SENSOR_SIM " --kind particles --rate 200 --count 100 2>/dev/null", "r");
    ASSERT_NE(sim, nullptr);
    char first[256] = {};
    ASSERT_NE(std::fgets(first, sizeof first, sim), nullptr);
    std::string path = first;
    ASSERT_FALSE(path.empty());
    // The newline proves that the path was read whole; it is then removed so that open() gets the
    // bare path.
    ASSERT_EQ(path.back(), '\n');
    path.pop_back();
    EXPECT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;

    // The second round shows that the program outlives a reader that closed the terminal.
    for (int run = 0; run < 2; ++run) {
        const auto lines = readLines(path, 5);
        ASSERT_GE(lines.size(), 5u) << "run " << run;
        // The first line after opening may be cut; the rest are whole readings.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(vilmora::lerMensagemParticulas(lines[i]).valida()) << lines[i];
        ::usleep(50000); // nobody reads for a while
    }
    char rest[64];
    EXPECT_EQ(std::fgets(rest, sizeof rest, sim), nullptr); // nothing but the path on standard output
    EXPECT_EQ(WEXITSTATUS(::pclose(sim)), 0);
}

TEST(SensorSim, BadInputIsAClearErrorWithANonZeroExit)
{
    // popen with "r" captures standard output only, so the error stream is sent there too.
    FILE* sim = ::popen(VILMORA_SENSOR_SIM " --rate nope 2>&1", "r");
    ASSERT_NE(sim, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, sim))
        out += buffer;
    EXPECT_NE(out.find("--rate is a number"), std::string::npos) << out;
    // pclose returns a wait status, from which WEXITSTATUS takes the exit code; bad arguments must
    // give 2.
    EXPECT_EQ(WEXITSTATUS(::pclose(sim)), 2);
}

} // namespace
