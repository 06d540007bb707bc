/*
 * Checks how the command-line tools read their arguments and how the tracking tool writes its
 * results. Each parser is called directly with a list of words, without a program name, and gives
 * back either the options or a message saying what is wrong. The tables of bad command lines look
 * for a part of that message, so the wording around it may change but the reason may not. The last
 * test compares whole output lines, since other programs may read them as JSON.
 */
#include "tool_options.h"
#include "track_output.h"

#include <gtest/gtest.h>

using namespace artools;

TEST(ToolOptions, TrackNeedsItsThreeOptionsWithSoundValues)
{
    // Mixes the two accepted spellings, "--name value" and "--name=value", in one command line.
    const auto good = parseTrackOptions({"--target", "m.png", "--width=0.21", "--sequence", "seq", "--fov", "70"});
    ASSERT_TRUE(good.ok()) << good.message();
    EXPECT_EQ(good->options.target, "m.png");
    EXPECT_DOUBLE_EQ(good->options.widthMetres, 0.21);
    EXPECT_DOUBLE_EQ(good->options.fieldOfViewDegrees, 70);
    // Asking for help must succeed although the required options are missing.
    EXPECT_TRUE(parseTrackOptions({"--help"})->help);
    const auto live = parseTrackOptions({"--target", "m.png", "--width=0.2", "--sequence", "seq", "--fps", "30"});
    ASSERT_TRUE(live.ok()) << live.message();
    EXPECT_EQ(live->options.fps, 30.0);
    EXPECT_TRUE(live->options.background); // real time means the app's worker thread

    // Where several things are wrong, the row also fixes which is told first: an empty line names
    // --target, and a lone --colour is called unknown before anything is called missing. "1e400"
    // is beyond the largest double, about 1.8e308, and "2m" has text after the number; both get
    // the same answer as a width of 0. A repeated option is refused, so neither value wins
    // silently.
    static const struct {
        std::vector<std::string> args;
        const char* messagePart;
    } cases[] = {
        {{}, "--target is required"},
        {{"--target", "m.png", "--sequence", "s"}, "--width is required"},
        {{"--target", "m.png", "--width", "0", "--sequence", "s"}, "above 0"},
        {{"--target", "m.png", "--width", "1e400", "--sequence", "s"}, "above 0"},
        {{"--target", "m.png", "--width", "2m", "--sequence", "s"}, "above 0"},
        {{"--target", "m.png", "--width", "1", "--sequence"}, "needs a value"},
        {{"--target", "m.png", "--target", "n.png", "--width", "1", "--sequence", "s"}, "twice"},
        {{"--target", "m.png", "--width", "1", "--sequence", "s", "--fov", "200"}, "below 180"},
        {{"--target", "m.png", "--width", "1", "--sequence", "s", "--fps", "0"}, "above 0"},
        {{"--target", "m.png", "--width", "1", "--sequence", "s", "--fps", "5000"}, "at most 1000"},
        {{"--target", "m.png", "--width", "1", "--sequence", "s", "--intrinsics", "1,2"}, "four numbers"},
        {{"--target", "m.png", "--width", "1", "--sequence", "s", "extra"}, "unexpected argument"},
        {{"--colour"}, "unknown option --colour"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseTrackOptions(c.args);
        ASSERT_FALSE(parsed.ok()) << c.messagePart;
        EXPECT_NE(parsed.message().find(c.messagePart), std::string::npos) << parsed.message();
    }
}

TEST(ToolOptions, SequenceAndMarkerCheckCommandLines)
{
    const auto all = parseSequenceOptions({"--marker", "m.png", "--motion", "all", "--out", "o", "--size", "320x240"});
    ASSERT_TRUE(all.ok()) << all.message();
    // "all" stands for the full list of motions, so a motion added there needs no change here.
    EXPECT_EQ(all->options.motions.size(), sequences::allMotions().size());
    EXPECT_EQ(all->options.size, cv::Size(320, 240));
    // Making a marker is a separate job: it needs none of --marker, --motion and --out.
    const auto make = parseSequenceOptions({"--make-marker", "livro.png", "--kind", "chequered"});
    ASSERT_TRUE(make.ok());
    EXPECT_EQ(make->options.make, SequenceOptions::Make::Marker);

    // "640" lacks the second number, while "10x10" has the right form and fails on its values,
    // hence the different messages. --frames 0 is likewise a whole number but out of range.
    static const struct {
        std::vector<std::string> args;
        const char* messagePart;
    } cases[] = {
        {{"--marker", "m.png", "--motion", "wobble", "--out", "o"}, "unknown motion \"wobble\""},
        {{"--marker", "m.png", "--motion", "tilt"}, "--out is required"},
        {{"--marker", "m.png", "--motion", "tilt", "--out", "o", "--frames", "0"}, "whole number"},
        {{"--marker", "m.png", "--motion", "tilt", "--out", "o", "--size", "640"}, "WIDTHxHEIGHT"},
        {{"--marker", "m.png", "--motion", "tilt", "--out", "o", "--size", "10x10"}, "whole number"},
        {{"--make-marker", "x.png", "--motion", "tilt"}, "cannot go with --motion"},
        {{"--make-marker", "x.png", "--kind", "stripes"}, "textured, chequered, plain or sparse"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSequenceOptions(c.args);
        ASSERT_FALSE(parsed.ok()) << c.messagePart;
        EXPECT_NE(parsed.message().find(c.messagePart), std::string::npos) << parsed.message();
    }
    EXPECT_FALSE(parseMarkerCheckOptions({}).ok());
    // A word that starts like an option is refused even after a valid picture, and not taken for a
    // file name.
    EXPECT_FALSE(parseMarkerCheckOptions({"a.png", "--verbose"}).ok());
    EXPECT_EQ(parseMarkerCheckOptions({"a.png", "b.png"})->options.pictures.size(), 2u);
}

TEST(TrackOutput, OneJsonObjectPerFrame)
{
    platform::opencv::TargetReport report;
    // A fresh report has no corners, which are written as null so that the key is there in every
    // line. Times keep one decimal: 4.04 becomes 4.0.
    EXPECT_EQ(trackLine(0, report, 4.04), R"({"frame": 0, "status": "NO_POSE", "corners": null, "ms": 4.0})");
    report.status = {platform::TargetStatus::Tracked, platform::TargetStatusDetail::None};
    // 3.25 is exact in binary and so a true tie at one decimal; the expected text has the even
    // digit, 3.2 and not 3.3.
    report.corners = std::array<cv::Point2f, 4>{cv::Point2f(1, 2), {3.25f, 4}, {5, 6}, {7, 8}};
    EXPECT_EQ(trackLine(12, report, 1.84),
              R"({"frame": 12, "status": "TRACKED", "corners": [[1.0, 2.0], [3.2, 4.0], [5.0, 6.0], [7.0, 8.0]], "ms": 1.8})");
    // The detail key is written only when there is something to tell: the line above, with None,
    // must not have it.
    report.status.detail = platform::TargetStatusDetail::WrongScale;
    EXPECT_NE(trackLine(1, report, 1).find(R"("detail": "WRONG_SCALE")"), std::string::npos);
}
