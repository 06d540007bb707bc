/*
 * Reads and checks the command lines of the three tools and builds their help texts. Each tool has
 * one table that describes its options and binds them to fields, and both the parser and the help
 * function use it, so the two stay in step. The table checks single values while reading; rules
 * that involve several options are checked afterwards in the parse functions. Tables hold
 * references to the options object they fill, so that object must outlive them.
 */
#include "tool_options.h"

#include "platform/cli/option_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace artools {

namespace {

namespace cli = platform::cli;
using cli::Required;

// The whole text must be a number: "0.2m" is refused because the parse stops before the end.
// from_chars also accepts "inf" and "nan", hence the isfinite test.
platform::Result<double> positiveNumber(const std::string& name, const std::string& text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return platform::Error{"option " + name + " needs a number above 0, not \"" + text + "\""};
    return value;
}

// Both limits are inclusive. Text with anything after the digits, an empty text and a value too
// large for an int are refused with the same message, which states the range.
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
    // Splits at the first x and leaves the rest to wholeNumber: "640x480" gives 640 and 480, while
    // "640x480x2" fails because "480x2" is not a whole number.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return platform::Error{"option --size needs WIDTHxHEIGHT, e.g. 640x480, not \"" + text + "\""};
    const int w = VILMORA_TRY(wholeNumber("--size", text.substr(0, x), 64, 4096));
    const int h = VILMORA_TRY(wholeNumber("--size", text.substr(x + 1), 64, 4096));
    return cv::Size(w, h);
}

// A take that reads its value with `parse` into `target`.
template <typename T, typename Parse>
cli::Take readWith(T& target, Parse parse)
{
    return [&target, parse](const std::string& value) -> platform::Result<void> {
        target = VILMORA_TRY(parse(value));
        return platform::success();
    };
}

// Keeps only the pointer to the name, so it should be given a string literal, as the calls in
// trackTable do.
cli::Take positive(const char* name, double& target)
{
    return readWith(target, [name](const std::string& v) { return positiveNumber(name, v); });
}

// Building the table changes nothing in o; fields are filled when the table is read. The limits
// that need more than a number above 0, such as the field of view staying below 180, are applied
// in parseTrackOptions.
cli::Table trackTable(TrackOptions& o)
{
    return {
        .usage = {"vilmora-track --target PICTURE --width METRES --sequence FOLDER|VIDEO [options]"},
        .about = R"(Runs the AR engine alone on a camera sequence and prints one JSON object a line per frame:
  {"frame": N, "status": "TRACKED", "corners": [[x, y], [x, y], [x, y], [x, y]], "ms": 1.8}
frames numbered from 0 (a folder's pictures in file-name order); corners of the picture in frame
pixels, top-left, top-right, bottom-right, bottom-left, or null when not tracked; status one of
TRACKED, EXTENDED_TRACKED, LIMITED, NO_POSE, with "detail": "WRONG_SCALE" when the printed width
disagrees with what the camera sees; ms the engine's own time for the frame.
)",
        .options = {
            {"--target", "PICTURE", "the marker picture (PNG, JPEG, ...)", cli::store(o.target), Required::Yes},
            {"--width", "METRES", "its printed width in metres", positive("--width", o.widthMetres), Required::Yes},
            {"--sequence", "FOLDER|VIDEO", "a folder of pictures or a video file", cli::store(o.sequence), Required::Yes},
            {"--intrinsics", "FX,FY,CX,CY", "the camera's focal lengths and centre in pixels",
             readWith(o.intrinsics, platform::opencv::parseIntrinsics)},
            {"--fov", "DEGREES", "else the camera's horizontal field of view (default 60)",
             positive("--fov", o.fieldOfViewDegrees)},
            {"--background-detection", "", "detect on a worker thread while frames go on, as the app does",
             cli::raise(o.background)},
            {"--fps", "N",
             "play the sequence in real time, N frames a second, detecting in the background as the app does (else "
             "as fast as it can); ends with a line on standard error with the search's cost: detections, and the "
             "process's CPU time a frame (both threads) while nothing was tracked",
             readWith(o.fps, [](const std::string& v) { return positiveNumber("--fps", v); })},
        },
        .repeats = cli::Repeats::Refused,
    };
}

// Has no options, only positional arguments, which are appended in the order given. That at least
// one is there is checked in parseMarkerCheckOptions.
cli::Table markerCheckTable(MarkerCheckOptions& o)
{
    return {
        .usage = {"vilmora-marker-check PICTURE..."},
        .about = R"(Rates how well each picture will work as a printed marker and prints one line per picture:
  PICTURE: NN/100 reason
A plain or repetitive picture rates low (30 or less) with the reason; a picture textured all over
rates 60 or more. Exits with 1 when a picture cannot be read.
)",
        .positional = [&o](const std::string& picture) -> platform::Result<void> {
            o.pictures.emplace_back(picture);
            return platform::success();
        },
    };
}

// What the camera-sequence maker was given, before the two forms are told apart.
struct SequenceArgs {
    // Optionals tell an option that was left out from one given an empty value; the parser needs
    // that to decide which form was meant and which options clash.
    std::optional<std::string> marker, motion, out, makeMarker, kind;
    // Frames and size have defaults in SequenceOptions, so their values alone cannot show whether
    // the user gave them.
    bool framesGiven = false, sizeGiven = false;
};

// Values that mean the same in both forms go straight into o, the others into a until the form is
// known. None is marked as required, since what is required depends on the form.
cli::Table sequenceTable(SequenceOptions& o, SequenceArgs& a)
{
    return {
        .usage = {"vilmora-camera-sequence --marker PICTURE --motion MOTION --out FOLDER [options]",
                   "vilmora-camera-sequence --make-marker PICTURE [--kind KIND] [--size WxH] [--seed N]"},
        .about = R"(Films a marker picture with a synthetic camera: writes FOLDER/0000.png, 0001.png, ... and
FOLDER/truth.jsonl, one JSON object a line {"frame": N, "corners": [[x, y], ...] or null,
"visible": share in view}. With --motion all, one subfolder per motion.
The second form draws a marker picture of our own (textured by default).
)",
        .options = {
            {"--marker", "PICTURE", "the marker picture to film", cli::store(a.marker)},
            {"--motion", "MOTION",
             "static, scale, rotation, tilt, blur, noise, lighting, occlusion, outofview, small (the marker covers "
             "6% of the frame), vanish (gone from one frame to the next, then back), partialexit (nine tenths out of "
             "the picture and back; film a low-texture marker, --kind sparse), shake (a shaking hand, lighting that "
             "jumps) or all; the last three against a brick wall",
             cli::store(a.motion)},
            {"--out", "FOLDER", "the sequence's folder", cli::store(a.out)},
            {"--frames", "N", "frames in the sequence (default 60)",
             [&o, &a](const std::string& v) -> platform::Result<void> {
                 o.frames = VILMORA_TRY(wholeNumber("--frames", v, 1, 100000));
                 a.framesGiven = true;
                 return platform::success();
             }},
            {"--size", "WxH", "frame size (default 640x480; for --make-marker the picture's, default 480x480)",
             [&o, &a](const std::string& v) -> platform::Result<void> {
                 o.size = VILMORA_TRY(frameSize(v));
                 // Remembered because the default size differs between the forms: 480x480 replaces
                 // 640x480 only when this is false.
                 a.sizeGiven = true;
                 return platform::success();
             }},
            {"--seed", "N", "the seed of the noise and of the drawn marker (default 1)",
             readWith(o.seed, [](const std::string& v) -> platform::Result<unsigned> {
                 // The upper limit of 1 << 30 fits in an int and the lower one is 0, so the
                 // conversion to unsigned keeps the value.
                 return unsigned(VILMORA_TRY(wholeNumber("--seed", v, 0, 1 << 30)));
             })},
            {"--make-marker", "PICTURE", "draw a marker picture into PICTURE instead", cli::store(a.makeMarker)},
            {"--kind", "KIND",
             "textured, chequered, plain or sparse (a poster with little on it, rated about 30) (with --make-marker)",
             cli::store(a.kind)},
        },
        .repeats = cli::Repeats::Refused,
    };
}

} // namespace

platform::Result<Parsed<TrackOptions>> parseTrackOptions(const std::vector<std::string>& args)
{
    Parsed<TrackOptions> parsed;
    TrackOptions& o = parsed.options;
    // The table is a temporary that is gone once the read is over, so its references into parsed
    // do not outlive this statement.
    if (VILMORA_TRY(cli::read(trackTable(o), args)) == cli::Outcome::Help) {
        // Help returns before the checks below, so asking for it does not fail on the other
        // options.
        parsed.help = true;
        return parsed;
    }
    // At 180 degrees the tangent of half the angle has no finite value, so a pinhole camera cannot
    // have such a view. The lower limit comes from positiveNumber.
    if (o.fieldOfViewDegrees >= 180)
        return platform::Error{"option --fov needs degrees below 180"};
    if (o.fps) {
        // Values up to and including 1000 pass; 0 and below were already refused while reading.
        if (*o.fps > 1000)
            return platform::Error{"option --fps needs at most 1000 frames a second"};
        // --fps implies background detection, whether or not --background-detection was given too.
        o.background = true; // as the app runs it
    }
    return parsed;
}

platform::Result<Parsed<MarkerCheckOptions>> parseMarkerCheckOptions(const std::vector<std::string>& args)
{
    Parsed<MarkerCheckOptions> parsed;
    parsed.help = VILMORA_TRY(cli::read(markerCheckTable(parsed.options), args)) == cli::Outcome::Help;
    // The help test comes first, since a call for help alone names no picture.
    if (!parsed.help && parsed.options.pictures.empty())
        return platform::Error{"give at least one picture"};
    return parsed;
}

// First reads all options into o and a, then tells the two forms apart by whether --make-marker
// was given. Options that belong to the other form are refused rather than ignored. --size and
// --seed are accepted in both.
platform::Result<Parsed<SequenceOptions>> parseSequenceOptions(const std::vector<std::string>& args)
{
    Parsed<SequenceOptions> parsed;
    SequenceOptions& o = parsed.options;
    SequenceArgs a;
    if (VILMORA_TRY(cli::read(sequenceTable(o, a), args)) == cli::Outcome::Help) {
        parsed.help = true;
        return parsed;
    }
    if (a.makeMarker) {
        // Checked in this order, so with several clashing options the message names the first one
        // listed here.
        const std::pair<const char*, bool> others[] = {
            {"--marker", a.marker.has_value()}, {"--motion", a.motion.has_value()},
            {"--out", a.out.has_value()}, {"--frames", a.framesGiven}};
        for (const auto& [other, given] : others)
            if (given)
                return platform::Error{std::string("option --make-marker cannot go with ") + other};
        o.make = SequenceOptions::Make::Marker;
        // In this form marker is the path to write to; in the filming form below it is the picture
        // to read.
        o.marker = *a.makeMarker;
        if (!a.sizeGiven)
            o.size = cv::Size(480, 480);
        if (a.kind) {
            static const std::pair<const char*, SequenceOptions::MarkerKind> kinds[] = {
                {"textured", SequenceOptions::MarkerKind::Textured}, {"chequered", SequenceOptions::MarkerKind::Chequered},
                {"plain", SequenceOptions::MarkerKind::Plain}, {"sparse", SequenceOptions::MarkerKind::Sparse}};
            // An exact match against the table of names. Without --kind this is skipped and o.kind
            // keeps its default. A new kind needs an entry here, a branch in the tool's main and a
            // mention in the help and the error text.
            const auto found = std::find_if(std::begin(kinds), std::end(kinds),
                                            [&](const auto& kind) { return *a.kind == kind.first; });
            if (found == std::end(kinds))
                return platform::Error{"option --kind needs textured, chequered, plain or sparse, not \"" + *a.kind + "\""};
            o.kind = found->second;
        }
        return parsed;
    }
    // Reached only without --make-marker, where a kind would have no effect.
    if (a.kind)
        return platform::Error{"option --kind goes with --make-marker"};
    // Checked by hand because the table cannot require these options without also requiring them
    // of the marker-drawing form.
    const std::pair<const char*, bool> required[] = {
        {"--marker", a.marker.has_value()}, {"--motion", a.motion.has_value()}, {"--out", a.out.has_value()}};
    for (const auto& [name, given] : required)
        if (!given)
            return platform::Error{std::string("option ") + name + " is required"};
    // The optionals can be dereferenced from here on, as the loop above has returned if one was
    // missing.
    o.marker = *a.marker;
    o.out = *a.out;
    // "all" is a word of the command line and not a Motion, so it is expanded here, before
    // parseMotion would refuse it.
    if (*a.motion == "all")
        o.motions = sequences::allMotions();
    else
        o.motions.push_back(VILMORA_TRY(sequences::parseMotion(*a.motion)));
    return parsed;
}

// The options object is there only to give the table's references something to bind to; no
// arguments are read into it.
std::string trackHelp()
{
    TrackOptions unused;
    return cli::helpText(trackTable(unused));
}

std::string markerCheckHelp()
{
    MarkerCheckOptions unused;
    return cli::helpText(markerCheckTable(unused));
}

std::string sequenceHelp()
{
    SequenceOptions unused;
    // This table binds to two objects, so both have to exist while the help text is made.
    SequenceArgs unusedArgs;
    return cli::helpText(sequenceTable(unused, unusedArgs));
}

} // namespace artools
