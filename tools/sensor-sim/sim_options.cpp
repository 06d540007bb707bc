/*
 * Turns the simulator's arguments into a SimOptions. One table pairs every option's help text with
 * a handler that checks the value and writes it straight into the options, and both parsing and
 * the usage text build that same table, so the two stay in step. A refused value travels back as
 * an Error, which parseSimCommandLine turns into its Error outcome. The default name is worked out
 * from the kind only when displayName is called, so --kind and --name may come in either order.
 */
#include "sim_options.h"

#include "platform/cli/option_table.h"

#include <charconv>
#include <cmath>

namespace sensorsim {

namespace {

// Succeeds only if the whole text is one number: "12x" fails because parsing stops before the x,
// and empty, out-of-range or space-led text fails too. from_chars ignores the locale, so the
// decimal point is always ".".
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

namespace {

namespace cli = platform::cli;
using platform::Error;
using platform::Result;

// The command line of vilmora-sensor-sim, read into `o`.
cli::Table simTable(SimOptions& o)
{
    // The handlers hold `o` by reference, so the options must outlive the returned table.
    return {
        .usage = {"vilmora-sensor-sim [options]"},
        .about = R"(Opens a pseudo-terminal, prints its path on the first line of standard output (and nothing
else there), and sends sensor readings to it, one a line, until stopped:
  particles: PM2.5|count|PM10, values with one decimal, e.g. 12.5|7|20.4
  noise:     the sound level with one decimal, e.g. 55.2
The terminal stays served while a reader closes and opens it again; readings sent while
nobody reads are dropped.
)",
        .options = {
            {"--kind", "KIND", "particles (default) or noise",
             [&o](const std::string& v) -> Result<void> {
                 if (v != "particles" && v != "noise")
                     return Error{"--kind is particles or noise, not " + v};
                 o.kind = v == "particles" ? Kind::Particles : Kind::Noise;
                 return platform::success();
             }},
            {"--rate", "HZ", "messages per second, above 0 and at most 1000 (default 1)",
             [&o](const std::string& v) -> Result<void> {
                 // from_chars also reads "inf" and "nan" into a double. NaN would pass both range
                 // comparisons, so isfinite has to refuse it. The value is stored before the range
                 // check, so the options are not meaningful after an error.
                 if (!number(v, o.rate) || !std::isfinite(o.rate) || o.rate <= 0 || o.rate > 1000)
                     return Error{"--rate is a number of messages per second above 0 and at most 1000, not " + v};
                 return platform::success();
             }},
            {"--name", "NAME",
             "the sensor's name, reported on standard error; give the app the same with --sensor-name (default: "
             "Vilmora PM 01 or Vilmora SOM 01 by kind)",
             [&o](const std::string& v) -> Result<void> {
                 if (v.find_first_of(",\n\r") != std::string::npos)
                     return Error{"--name must be a non-empty name without commas or line breaks"};
                 o.name = v;
                 return platform::success();
             }},
            {"--bad", "N", "every Nth message is malformed (garbage, missing fields, not UTF-8)",
             [&o](const std::string& v) -> Result<void> {
                 if (!number(v, o.bad) || o.bad < 1)
                     return Error{"--bad is a whole number of at least 1, not " + v};
                 return platform::success();
             }},
            {"--count", "N", "stop after N messages",
             [&o](const std::string& v) -> Result<void> {
                 // Parsed into a local first, so a refused value leaves the optional count unset.
                 long n = 0;
                 if (!number(v, n) || n < 1)
                     return Error{"--count is a whole number of at least 1, not " + v};
                 o.count = n;
                 return platform::success();
             }},
            {"--seed", "N", "seed of the readings (default 1)",
             [&o](const std::string& v) -> Result<void> {
                 // The seed is unsigned, so from_chars takes no minus sign and "-1" is refused.
                 if (!number(v, o.seed))
                     return Error{"--seed is a whole number, not " + v};
                 return platform::success();
             }},
        },
    };
}

} // namespace

std::string simUsage()
{
    // Only gives the handlers something to bind to; its values are not read here.
    SimOptions unused;
    return cli::helpText(simTable(unused));
}

ParsedSim parseSimCommandLine(const std::vector<std::string>& args)
{
    ParsedSim r;
    // The table writes into r.options during this call. On success the outcome keeps its default,
    // Run.
    const auto read = cli::read(simTable(r.options), args);
    if (!read) {
        r.outcome = ParsedSim::Outcome::Error;
        r.error = read.message();
    } else if (*read == cli::Outcome::Help) {
        r.outcome = ParsedSim::Outcome::Help;
    }
    return r;
}

} // namespace sensorsim
