#pragma once
// The AR image-target tracking engine: it recognises pictures in camera frames and reports, per
// target, how well it sees it. Every event is delivered on the main thread; a handler stays
// subscribed while its Subscription lives.

#include "platform/event.h"
#include "platform/result.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class TargetStatus { NoPose, Limited, Tracked, ExtendedTracked };
enum class TargetStatusDetail { None, Initializing, WrongScale, Other };

struct TargetStatusInfo {
    TargetStatus status = TargetStatus::NoPose;
    TargetStatusDetail detail = TargetStatusDetail::None;
};

// A pose in world space: position in metres, rotation as a unit quaternion (x, y, z, w). The world
// is the camera's: x right, y up, looking along -z. A target's own frame has its picture in the x-z
// plane, x to the picture's right, z to its top and y into it, so a picture facing the camera has
// the rotation of -90 degrees about x, and content laid on that plane faces the camera.
struct Pose {
    std::array<float, 3> position{0.0f, 0.0f, 0.0f};
    std::array<float, 4> rotation{0.0f, 0.0f, 0.0f, 1.0f};
};

// One camera picture as the engine last saw it: 8-bit RGB, rows packed (`width` * 3 bytes each).
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::uint64_t number = 0; // counts the frames the engine has read, from 0
    std::shared_ptr<const std::vector<std::uint8_t>> rgb;
    // The camera's focal lengths and principal point in this picture's pixels (fx, fy, cx, cy),
    // when the engine knows them: what the AR view needs to draw content where the picture shows it.
    std::optional<std::array<float, 4>> intrinsics;
};

// One image target. The engine keeps it alive until the app destroys it.
class ImageTarget {
public:
    virtual ~ImageTarget() = default;
    virtual const std::string& name() const = 0;
    virtual std::optional<int> instanceId() const = 0; // only targets of the encoded-marker kind have one
    virtual TargetStatusInfo status() const = 0;
    virtual Pose pose() const = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual Subscription onStatusChanged(std::function<void(const TargetStatusInfo&)> handler) = 0;
    virtual Subscription onDestroyed(std::function<void()> handler) = 0;
};

class VirtualButton {
public:
    virtual ~VirtualButton() = default;
    virtual Subscription onPressed(std::function<void()> handler) = 0;
    virtual Subscription onReleased(std::function<void()> handler) = 0;
};

enum class WorldCenterMode { FirstTarget, SpecificTarget, Device };
enum class FocusMode { ContinuousAuto, TriggerAuto, Infinity, Macro, Fixed };

class ArEngine {
public:
    virtual ~ArEngine() = default;

    // The handler gets the initialisation error code (0 = none). Subscribed after the engine has
    // initialised, it is still called, once, on the next event delivery.
    virtual Subscription onInitialised(std::function<void(int errorCode)> handler) = 0;
    virtual Subscription onStarted(std::function<void()> handler) = 0;
    // true = paused, false = resumed.
    virtual Subscription onPaused(std::function<void(bool paused)> handler) = 0;
    // Once per frame after the engine has updated every target's status and pose.
    virtual Subscription onWorldStateUpdated(std::function<void()> handler) = 0;

    // A target made at run time from a picture file, printed `widthMetres` wide, named `name`.
    virtual Result<std::shared_ptr<ImageTarget>> createImageTarget(const std::filesystem::path& picture,
                                                                   float widthMetres, const std::string& name) = 0;
    // The same from encoded picture bytes already in memory.
    virtual Result<std::shared_ptr<ImageTarget>> createImageTarget(const std::vector<std::uint8_t>& picture,
                                                                   float widthMetres, const std::string& name) = 0;
    virtual void destroyImageTarget(const std::shared_ptr<ImageTarget>& target) = 0;

    // A virtual button of a target by its name; nullptr when there is none.
    virtual VirtualButton* virtualButton(const std::string& name) = 0;

    virtual WorldCenterMode worldCenterMode() const = 0;
    // Whether the device accepted the mode.
    virtual bool setFocusMode(FocusMode mode) = 0;

    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool isEnabled() const = 0;

    // Called once per app frame on the main thread: reads the next camera picture, updates every
    // target and delivers the events that are due. Engines fed from elsewhere need not do anything.
    virtual void update() {}
    // The camera picture of the last update, for drawing as the AR view's background; none before
    // the first picture or without a camera.
    virtual std::optional<CameraFrame> cameraFrame() const { return std::nullopt; }
    // Whether the engine has a camera to look through: false when none was found, it was refused or
    // it failed. Engines fed from elsewhere always have one.
    virtual bool hasCamera() const { return true; }
};

} // namespace platform
