/*
 * Works out, without drawing anything, what each frame of a sequence shows. planSequence turns a
 * frame's number into a pose of the marker and a set of disturbances, then projects the pose
 * through a pinhole camera into a homography from marker pixels to frame pixels. frameCorners and
 * visibleShare read the finished plan back through that same homography, so the ground truth
 * matches what is drawn. No random values are used here: the same request and marker size give the
 * same plans.
 */
#include "sequences/sequence_plan.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>
#include <string>

namespace sequences {

namespace {

// The printed width. The height follows from the picture's proportions, since homographyOf uses
// one scale for both axes.
constexpr double kMarkerMetres = 0.2;
constexpr double kPi = std::numbers::pi;

// The default pose faces the camera squarely from 0.45 m; planSequence changes only the values its
// motion needs.
struct Placement {
    double x = 0, y = 0, z = 0.45; // marker centre in the camera's frame, metres
    double roll = 0, pitch = 0, yaw = 0; // degrees
};

// The product acts from right to left: roll turns the marker in its own plane first, then pitch
// tilts it about x and yaw about y. The order matters, as rotations do not commute.
cv::Matx33d rotation(const Placement& p)
{
    const double r = p.roll * kPi / 180, a = p.pitch * kPi / 180, b = p.yaw * kPi / 180;
    const cv::Matx33d rz(std::cos(r), -std::sin(r), 0, std::sin(r), std::cos(r), 0, 0, 0, 1);
    const cv::Matx33d rx(1, 0, 0, 0, std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a));
    const cv::Matx33d ry(std::cos(b), 0, std::sin(b), 0, 1, 0, -std::sin(b), 0, std::cos(b));
    return ry * rx * rz;
}

cv::Matx33d homographyOf(const Placement& p, cv::Size marker, cv::Size frame)
{
    // Focal length in pixels, from half the frame's width and half the field of view: 640 wide
    // gives 320 / tan(30°), about 554. The default pose then shows the 0.2 m marker about 246
    // pixels wide.
    const double f = (frame.width / 2.0) / std::tan(30.0 * kPi / 180); // a 60° field of view
    const double metresPerPixel = kMarkerMetres / marker.width;
    const cv::Matx33d r = rotation(p);
    const cv::Point2f from[4] = {{0, 0}, {float(marker.width), 0}, {float(marker.width), float(marker.height)},
                                 {0, float(marker.height)}};
    cv::Point2f to[4];
    for (int i = 0; i < 4; ++i) {
        // Marker pixels become metres measured from the marker's centre, so that the rotation
        // turns it about its middle rather than about a corner.
        const cv::Vec3d local((from[i].x - marker.width / 2.0) * metresPerPixel,
                              (from[i].y - marker.height / 2.0) * metresPerPixel, 0);
        // The projection divides by world[2], so the poses must keep each corner in front of the
        // camera.
        const cv::Vec3d world = r * local + cv::Vec3d(p.x, p.y, p.z);
        to[i] = cv::Point2f(float(f * world[0] / world[2] + frame.width / 2.0),
                            float(f * world[1] / world[2] + frame.height / 2.0));
    }
    return cv::Matx33d(cv::getPerspectiveTransform(from, to));
}

} // namespace

// Built once and returned by reference. The order here is the order in which "all" is filmed and
// in which parseMotion lists the known names; a new motion has to be added both here and in
// motionName.
const std::vector<Motion>& allMotions()
{
    static const std::vector<Motion> all{Motion::Static, Motion::Scale,     Motion::Rotation,
                                         Motion::Tilt,   Motion::Blur,      Motion::Noise,
                                         Motion::Lighting, Motion::Occlusion, Motion::OutOfView,
                                         Motion::Small,  Motion::Vanish,    Motion::PartialExit,
                                         Motion::Shake};
    return all;
}

std::string_view motionName(Motion motion)
{
    switch (motion) {
    case Motion::Static: return "static";
    case Motion::Scale: return "scale";
    case Motion::Rotation: return "rotation";
    case Motion::Tilt: return "tilt";
    case Motion::Blur: return "blur";
    case Motion::Noise: return "noise";
    case Motion::Lighting: return "lighting";
    case Motion::Occlusion: return "occlusion";
    case Motion::OutOfView: return "outofview";
    case Motion::Small: return "small";
    case Motion::Vanish: return "vanish";
    case Motion::PartialExit: return "partialexit";
    case Motion::Shake: return "shake";
    }
    return "static";
}

// Compares against motionName, so the two cannot disagree about spelling. The match is exact and
// case-sensitive, and a failure lists the accepted names.
platform::Result<Motion> parseMotion(std::string_view name)
{
    for (Motion m : allMotions())
        if (motionName(m) == name)
            return m;
    std::string known;
    for (Motion m : allMotions())
        known += (known.empty() ? "" : ", ") + std::string(motionName(m));
    return platform::Error{"unknown motion \"" + std::string(name) + "\"; one of " + known};
}

std::vector<FramePlan> planSequence(const SequenceRequest& request, cv::Size marker)
{
    std::vector<FramePlan> plans;
    plans.reserve(request.frames);
    for (int i = 0; i < request.frames; ++i) {
        // Runs from 0 in the first frame to exactly 1 in the last: of 60 frames, number 59 has t =
        // 59/59. A sequence of one frame takes 0, which avoids dividing by zero.
        const double t = request.frames > 1 ? double(i) / (request.frames - 1) : 0.0;
        Placement p;
        // A hand never holds still: a slow sway in every moving sequence.
        if (request.motion != Motion::Static) {
            // The sway is set before the switch, so a motion can replace a value with = or add to
            // it with +=.
            p.x = 0.02 * std::sin(2 * kPi * 2 * t);
            p.y = 0.015 * std::cos(2 * kPi * 1.5 * t);
            p.roll = 5 * std::sin(2 * kPi * t);
            p.pitch = 8 * std::sin(2 * kPi * 0.7 * t);
        }
        FramePlan plan;
        switch (request.motion) {
        case Motion::Static:
            plan.noiseSigma = 3;
            break;
        case Motion::Scale:
            // The distance goes from 0.3 m to 0.82 m at t = 0.5 and back to 0.3 m.
            p.z = 0.3 + 0.52 * (1 - std::abs(2 * t - 1)); // 36% of the frame down to 6% and back
            break;
        case Motion::Rotation:
            // Replaces the sway's roll with one full turn, so the first and last frames have the
            // same roll.
            p.roll = 360 * t;
            break;
        case Motion::Tilt:
            // Pitch rises to 55 degrees halfway and returns to 0, while yaw reaches 30 at a
            // quarter and -30 at three quarters.
            p.pitch = 55 * std::sin(kPi * t);
            p.yaw = 30 * std::sin(2 * kPi * t);
            break;
        case Motion::Blur:
            plan.blurSigma = 2.5 * std::sin(kPi * t);
            break;
        case Motion::Noise:
            plan.noiseSigma = 4 + 10 * t;
            break;
        case Motion::Lighting:
            // Gain and bias pull in opposite directions: 1.6 with -20 at t = 0.25, then 0.4 with
            // +20 at t = 0.75.
            plan.gain = 1 + 0.6 * std::sin(2 * kPi * t);
            plan.bias = -20 * std::sin(2 * kPi * t);
            break;
        // The block is placed after the switch, because it needs the marker's position in the
        // frame and so the finished homography.
        case Motion::Occlusion:
            break;
        case Motion::OutOfView: {
            // In view, out to the right, gone for a while, back.
            const auto ramp = [](double v) { return std::clamp(v, 0.0, 1.0); };
            // The difference of two ramps makes a plateau: the shift grows from 0 to 0.5 m between
            // t = 0.2 and 0.4, holds until 0.6 and is back to 0 at 0.8.
            p.x += 0.5 * (ramp((t - 0.2) / 0.2) - ramp((t - 0.6) / 0.2));
            break;
        }
        case Motion::Small:
            p.z = 0.816; // the marker covers 6% of the frame
            break;
        case Motion::Vanish:
            // Gone at once for a fifth of the sequence, back at once, gone again near the end.
            plan.markerShown = !((t >= 0.3 && t < 0.5) || t >= 0.85);
            break;
        case Motion::PartialExit: {
            // Down and to the right until a tenth is in view, held there, and back.
            const auto ramp = [](double v) { return std::clamp(v, 0.0, 1.0); };
            const double out = ramp((t - 0.1) / 0.3) - ramp((t - 0.6) / 0.3);
            p.x += 0.3 * out;
            p.y += 0.2 * out;
            break;
        }
        case Motion::Shake: {
            // A hand shaking a few pixels a frame at uneven rates, and the light jumping every few frames.
            p.x += 0.012 * std::sin(i * 1.9) + 0.006 * std::sin(i * 4.3);
            p.y += 0.010 * std::cos(i * 2.3) + 0.005 * std::sin(i * 5.1);
            p.roll += 4 * std::sin(i * 1.3);
            static const double gains[] = {1.0, 0.55, 1.45, 0.8, 1.25, 0.65};
            static const double biases[] = {0, 10, -25, 15, -10, 5};
            // Each pair of gain and bias lasts 7 frames and the set repeats after 42: frames 7 to
            // 13 use 0.55 and +10. Both arrays need as many entries as the modulus.
            const int step = (i / 7) % 6;
            plan.gain = gains[step];
            plan.bias = biases[step];
            break;
        }
        }
        // Must come after the switch, once the pose is final.
        plan.homography = homographyOf(p, marker, request.size);
        if (request.motion == Motion::Occlusion) {
            // A hand-sized block sweeping across the marker, hiding up to 40% of it.
            const cv::Rect box = cv::boundingRect(frameCorners(plan, marker));
            const int width = int(0.4 * box.width);
            // The block starts just left of the marker and ends just right of it. For a box at x =
            // 200 that is 250 wide, the block is 100 wide and goes from 100 to 450, passing 275 at
            // t = 0.5.
            const int x = box.x - width + int((box.width + width) * t);
            plan.occluder = cv::Rect(x, box.y - 10, width, box.height + 20);
        }
        plans.push_back(plan);
    }
    return plans;
}

// The corners are not clipped to the frame, so they can be negative or lie beyond its size when
// the marker is partly out of view.
std::vector<cv::Point2f> frameCorners(const FramePlan& plan, cv::Size marker)
{
    const std::vector<cv::Point2f> corners{{0, 0}, {float(marker.width), 0},
                                           {float(marker.width), float(marker.height)}, {0, float(marker.height)}};
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(corners, out, cv::Mat(plan.homography));
    return out;
}

// Samples the centres of a 10x10 grid over the marker and counts those that land in the frame and
// outside the occluder, so the share moves in steps of 0.01. Blur, noise and lighting do not lower
// it.
double visibleShare(const FramePlan& plan, cv::Size marker, cv::Size frame)
{
    if (!plan.markerShown)
        return 0.0;
    constexpr int side = 10;
    std::vector<cv::Point2f> points;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            points.emplace_back((x + 0.5f) * marker.width / side, (y + 0.5f) * marker.height / side);
    std::vector<cv::Point2f> seen;
    cv::perspectiveTransform(points, seen, cv::Mat(plan.homography));
    int in = 0;
    for (const auto& p : seen) {
        const bool inFrame = p.x >= 0 && p.y >= 0 && p.x < frame.width && p.y < frame.height;
        const bool hidden = plan.occluder && plan.occluder->contains(cv::Point(int(p.x), int(p.y)));
        in += inFrame && !hidden ? 1 : 0;
    }
    return double(in) / (side * side);
}

} // namespace sequences
