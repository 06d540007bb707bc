#include "tool_options.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace artools {

namespace {

struct RawArgs {
    bool help = false;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> positional;
};

platform::Result<RawArgs> split(const std::vector<std::string>& args, const std::set<std::string>& withValue,
                                const std::set<std::string>& flags, bool positional)
{
    RawArgs raw;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            raw.help = true;
            return raw;
        }
        if (!arg.starts_with("-") || arg == "-") {
            if (!positional)
                return platform::Error{"unexpected argument " + arg};
            raw.positional.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (flags.count(name) && !value) {
            raw.flags.insert(name);
            continue;
        }
        if (!withValue.count(name))
            return platform::Error{"unknown option " + name};
        if (!value) {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
                return platform::Error{"option " + name + " needs a value"};
            value = args[++i];
        }
        if (value->empty())
            return platform::Error{"option " + name + " needs a value"};
        if (raw.values.count(name))
            return platform::Error{"option " + name + " is given twice"};
        raw.values[name] = *value;
    }
    return raw;
}

platform::Result<double> positiveNumber(const std::string& name, const std::string& text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return platform::Error{"option " + name + " needs a number above 0, not \"" + text + "\""};
    return value;
}

platform::Result<int> wholeNumber(const std::string& name, const std::string& text, int low, int high)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return platform::Error{"option " + name + " needs a whole number from " + std::to_string(low) + " to " +
                               std::to_string(high) + ", not \"" + text + "\""};
    return value;
}

platform::Result<cv::Size> frameSize(const std::string& text)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return platform::Error{"option --size needs WIDTHxHEIGHT, e.g. 640x480, not \"" + text + "\""};
    const int w = VILMORA_TRY(wholeNumber("--size", text.substr(0, x), 64, 4096));
    const int h = VILMORA_TRY(wholeNumber("--size", text.substr(x + 1), 64, 4096));
    return cv::Size(w, h);
}

} // namespace

platform::Result<Parsed<TrackOptions>> parseTrackOptions(const std::vector<std::string>& args)
{
    const RawArgs raw = VILMORA_TRY(split(args, {"--target", "--width", "--sequence", "--intrinsics", "--fov", "--fps"},
                                          {"--background-detection"}, false));
    Parsed<TrackOptions> parsed;
    if (raw.help) {
        parsed.help = true;
        return parsed;
    }
    for (const char* required : {"--target", "--width", "--sequence"})
        if (!raw.values.count(required))
            return platform::Error{std::string("option ") + required + " is required"};
    TrackOptions& o = parsed.options;
    o.target = raw.values.at("--target");
    o.widthMetres = VILMORA_TRY(positiveNumber("--width", raw.values.at("--width")));
    o.sequence = raw.values.at("--sequence");
    if (raw.values.count("--intrinsics"))
        o.intrinsics = VILMORA_TRY(platform::opencv::parseIntrinsics(raw.values.at("--intrinsics")));
    if (raw.values.count("--fov")) {
        o.fieldOfViewDegrees = VILMORA_TRY(positiveNumber("--fov", raw.values.at("--fov")));
        if (o.fieldOfViewDegrees >= 180)
            return platform::Error{"option --fov needs degrees below 180"};
    }
    o.background = raw.flags.count("--background-detection") > 0;
    if (raw.values.count("--fps")) {
        o.fps = VILMORA_TRY(positiveNumber("--fps", raw.values.at("--fps")));
        if (*o.fps > 1000)
            return platform::Error{"option --fps needs at most 1000 frames a second"};
        o.background = true; // as the app runs it
    }
    return parsed;
}

platform::Result<Parsed<MarkerCheckOptions>> parseMarkerCheckOptions(const std::vector<std::string>& args)
{
    const RawArgs raw = VILMORA_TRY(split(args, {}, {}, true));
    Parsed<MarkerCheckOptions> parsed;
    if (raw.help) {
        parsed.help = true;
        return parsed;
    }
    if (raw.positional.empty())
        return platform::Error{"give at least one picture"};
    for (const auto& p : raw.positional)
        parsed.options.pictures.emplace_back(p);
    return parsed;
}

platform::Result<Parsed<SequenceOptions>> parseSequenceOptions(const std::vector<std::string>& args)
{
    const RawArgs raw = VILMORA_TRY(split(
        args, {"--marker", "--motion", "--out", "--frames", "--size", "--seed", "--make-marker", "--kind"}, {}, false));
    Parsed<SequenceOptions> parsed;
    if (raw.help) {
        parsed.help = true;
        return parsed;
    }
    SequenceOptions& o = parsed.options;
    if (raw.values.count("--seed"))
        o.seed = unsigned(VILMORA_TRY(wholeNumber("--seed", raw.values.at("--seed"), 0, 1 << 30)));
    if (raw.values.count("--size"))
        o.size = VILMORA_TRY(frameSize(raw.values.at("--size")));
    if (raw.values.count("--make-marker")) {
        for (const char* other : {"--marker", "--motion", "--out", "--frames"})
            if (raw.values.count(other))
                return platform::Error{std::string("option --make-marker cannot go with ") + other};
        o.make = SequenceOptions::Make::Marker;
        o.marker = raw.values.at("--make-marker");
        if (!raw.values.count("--size"))
            o.size = cv::Size(480, 480);
        if (raw.values.count("--kind")) {
            const std::string& kind = raw.values.at("--kind");
            if (kind == "textured")
                o.kind = SequenceOptions::MarkerKind::Textured;
            else if (kind == "chequered")
                o.kind = SequenceOptions::MarkerKind::Chequered;
            else if (kind == "plain")
                o.kind = SequenceOptions::MarkerKind::Plain;
            else if (kind == "sparse")
                o.kind = SequenceOptions::MarkerKind::Sparse;
            else
                return platform::Error{"option --kind needs textured, chequered, plain or sparse, not \"" + kind + "\""};
        }
        return parsed;
    }
    if (raw.values.count("--kind"))
        return platform::Error{"option --kind goes with --make-marker"};
    for (const char* required : {"--marker", "--motion", "--out"})
        if (!raw.values.count(required))
            return platform::Error{std::string("option ") + required + " is required"};
    o.marker = raw.values.at("--marker");
    o.out = raw.values.at("--out");
    const std::string& motion = raw.values.at("--motion");
    if (motion == "all")
        o.motions = sequences::allMotions();
    else
        o.motions.push_back(VILMORA_TRY(sequences::parseMotion(motion)));
    if (raw.values.count("--frames"))
        o.frames = VILMORA_TRY(wholeNumber("--frames", raw.values.at("--frames"), 1, 100000));
    return parsed;
}

const char* const kTrackHelp =
    "Usage: vilmora-track --target PICTURE --width METRES --sequence FOLDER|VIDEO [options]\n"
    "\n"
    "Runs the AR engine alone on a camera sequence and prints one JSON object a line per frame:\n"
    "  {\"frame\": N, \"status\": \"TRACKED\", \"corners\": [[x, y], [x, y], [x, y], [x, y]], \"ms\": 1.8}\n"
    "frames numbered from 0 (a folder's pictures in file-name order); corners of the picture in frame\n"
    "pixels, top-left, top-right, bottom-right, bottom-left, or null when not tracked; status one of\n"
    "TRACKED, EXTENDED_TRACKED, LIMITED, NO_POSE, with \"detail\": \"WRONG_SCALE\" when the printed width\n"
    "disagrees with what the camera sees; ms the engine's own time for the frame.\n"
    "\n"
    "Options:\n"
    "  --target PICTURE         the marker picture (PNG, JPEG, ...)\n"
    "  --width METRES           its printed width in metres\n"
    "  --sequence FOLDER|VIDEO  a folder of pictures or a video file\n"
    "  --intrinsics FX,FY,CX,CY the camera's focal lengths and centre in pixels\n"
    "  --fov DEGREES            else the camera's horizontal field of view (default 60)\n"
    "  --background-detection   detect on a worker thread while frames go on, as the app does\n"
    "  --fps N                  play the sequence in real time, N frames a second, detecting in the\n"
    "                           background as the app does (else as fast as it can); ends with a line\n"
    "                           on standard error with the search's cost: detections, and the\n"
    "                           process's CPU time a frame (both threads) while nothing was tracked\n"
    "  --help                   show this text\n";

const char* const kMarkerCheckHelp =
    "Usage: vilmora-marker-check PICTURE...\n"
    "\n"
    "Rates how well each picture will work as a printed marker and prints one line per picture:\n"
    "  PICTURE: NN/100 reason\n"
    "A plain or repetitive picture rates low (30 or less) with the reason; a picture textured all over\n"
    "rates 60 or more. Exits with 1 when a picture cannot be read.\n";

const char* const kSequenceHelp =
    "Usage: vilmora-camera-sequence --marker PICTURE --motion MOTION --out FOLDER [options]\n"
    "       vilmora-camera-sequence --make-marker PICTURE [--kind KIND] [--size WxH] [--seed N]\n"
    "\n"
    "Films a marker picture with a synthetic camera: writes FOLDER/0000.png, 0001.png, ... and\n"
    "FOLDER/truth.jsonl, one JSON object a line {\"frame\": N, \"corners\": [[x, y], ...] or null,\n"
    "\"visible\": share in view}. With --motion all, one subfolder per motion.\n"
    "The second form draws a marker picture of our own (textured by default).\n"
    "\n"
    "Options:\n"
    "  --motion MOTION  static, scale, rotation, tilt, blur, noise, lighting, occlusion, outofview,\n"
    "                   small (the marker covers 6% of the frame), vanish (gone from one frame to\n"
    "                   the next, then back), partialexit (nine tenths out of the picture and back;\n"
    "                   film a low-texture marker, --kind sparse), shake (a shaking hand, lighting\n"
    "                   that jumps) or all; the last three against a brick wall\n"
    "  --frames N       frames in the sequence (default 60)\n"
    "  --size WxH       frame size (default 640x480; for --make-marker the picture's, default 480x480)\n"
    "  --seed N         the seed of the noise and of the drawn marker (default 1)\n"
    "  --kind KIND      textured, chequered, plain or sparse (a poster with little on it, rated\n"
    "                   about 30) (with --make-marker)\n"
    "  --help           show this text\n";

} // namespace artools
