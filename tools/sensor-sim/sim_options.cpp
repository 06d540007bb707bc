/*
 * Turns the simulator's command line into a ParsedSim, and supplies the usage text and the
 * sensor's display name. parseSimCommandLine walks the arguments once from left to right, converts
 * numeric values through number(), and stops at the first help request or mistake. Options that
 * are not given keep the defaults of SimOptions, and one given twice keeps its last value.
 * Problems come back as an outcome with a message, which leaves printing and exit codes to the
 * caller.
 */
#include "sim_options.h"

#include <charconv>
#include <cmath>

namespace sensorsim {

namespace {

// Succeeds when the whole text is one number that fits T. `end` must be reached, so "5x" fails, as
// do an empty text, a leading space or plus sign, and a value out of range.
template <typename T>
bool number(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string displayName(const SimOptions& o)
{
    if (!o.name.empty())
        return o.name;
    return o.kind == Kind::Particles ? "Vilmora PM 01" : "Vilmora SOM 01";
}

std::string simUsage()
{
    return "usage: vilmora-sensor-sim [--kind particles|noise] [--rate HZ] [--name NAME] [--bad N]\n"
           "                          [--count N] [--seed N]\n"
           "\n"
           "Opens a pseudo-terminal, prints its path on the first line of standard output (and nothing\n"
           "else there), and sends sensor readings to it, one a line, until stopped:\n"
           "  particles: PM2.5|count|PM10, values with one decimal, e.g. 12.5|7|20.4\n"
           "  noise:     the sound level with one decimal, e.g. 55.2\n"
           "The terminal stays served while a reader closes and opens it again; readings sent while\n"
           "nobody reads are dropped.\n"
           "\n"
           "  --kind KIND   particles (default) or noise\n"
           "  --rate HZ     messages per second, above 0 and at most 1000 (default 1)\n"
           "  --name NAME   the sensor's name, reported on standard error (default Vilmora PM 01 or\n"
           "                Vilmora SOM 01); give the app the same with --sensor-name\n"
           "  --bad N       every Nth message is malformed (garbage, missing fields, not UTF-8)\n"
           "  --count N     stop after N messages\n"
           "  --seed N      seed of the readings (default 1)\n"
           "  --help        this text\n";
}

ParsedSim parseSimCommandLine(const std::vector<std::string>& args)
{
    ParsedSim r;
    auto fail = [&r](std::string why) {
        r.outcome = ParsedSim::Outcome::Error;
        r.error = std::move(why);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            r.outcome = ParsedSim::Outcome::Help;
            return r;
        }
        // The name is checked before a value is looked for, so a mistyped last option is reported
        // as unknown rather than as lacking a value.
        if (a != "--kind" && a != "--rate" && a != "--name" && a != "--bad" && a != "--count" && a != "--seed")
            return fail("unknown option " + a);
        if (i + 1 >= args.size())
            return fail(a + " needs a value");
        // The value is consumed whatever it looks like, so `--name --help` names the sensor
        // "--help".
        const std::string& v = args[++i];
        if (a == "--kind") {
            if (v == "particles")
                r.options.kind = Kind::Particles;
            else if (v == "noise")
                r.options.kind = Kind::Noise;
            else
                return fail("--kind is particles or noise, not " + v);
        } else if (a == "--rate") {
            // std::from_chars accepts "nan", which would slip past both range comparisons, hence
            // the isfinite test.
            if (!number(v, r.options.rate) || !std::isfinite(r.options.rate) || r.options.rate <= 0 || r.options.rate > 1000)
                return fail("--rate is a number of messages per second above 0 and at most 1000, not " + v);
        } else if (a == "--name") {
            if (v.empty() || v.find_first_of(",\n\r") != std::string::npos)
                return fail("--name must be a non-empty name without commas or line breaks");
            r.options.name = v;
        } else if (a == "--bad") {
            if (!number(v, r.options.bad) || r.options.bad < 1)
                return fail("--bad is a whole number of at least 1, not " + v);
        } else if (a == "--count") {
            long n = 0;
            if (!number(v, n) || n < 1)
                return fail("--count is a whole number of at least 1, not " + v);
            r.options.count = n;
        } else {
            // The name check above leaves `--seed` as the one case here. Its target is unsigned,
            // so "-1" is refused.
            if (!number(v, r.options.seed))
                return fail("--seed is a whole number, not " + v);
        }
    }
    return r;
}

} // namespace sensorsim
