/*
 * Runs the AR session: it opens the camera, feeds its frames to the tracking core and passes the
 * results to the targets and subscribers. Each update() reads at most one frame, stores it with
 * its intrinsics, copies the core's reports into the targets, and then runs the queued events.
 * Most state changes only queue their event in m_due, so handlers run from update() after the
 * state is complete. The engine and the core know a target by the same core id, so both must add
 * and remove it together.
 */
#include "platform/opencv/opencv_ar_engine.h"

#include "platform/opencv/marker_model.h"
#include "platform/opencv/opencv_image_target.h"
#include "platform/opencv/target_rating.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace platform::opencv {

// m_core is built from m_settings after `settings` has been moved into it, so m_settings must stay
// declared before m_core.
OpenCvArEngine::OpenCvArEngine(Log& log, OpenCvArSettings settings)
    : m_log(log), m_settings(std::move(settings)), m_core(m_settings.detection, m_settings.intrinsics,
                                                          m_settings.fieldOfViewDegrees)
{
}

// Targets are shared with the app and may outlive the engine, so each is told to let go of it.
OpenCvArEngine::~OpenCvArEngine()
{
    for (auto& target : m_targets)
        target->forgetEngine();
}

Subscription OpenCvArEngine::onInitialised(std::function<void(int)> handler)
{
    Subscription subscription = m_onInitialised.subscribe(std::move(handler));
    if (m_initialised)
        tellInitialised(); // late subscribers still hear it, once, at the next delivery
    return subscription;
}

// Needs m_initialised to be set. The mark moves on with each firing, so when two late subscribers
// queue two events, the first reaches both and the second finds nobody new.
void OpenCvArEngine::tellInitialised()
{
    const int code = *m_initialised;
    m_due.push_back([this, code] { m_initialisedTold = m_onInitialised.fireSince(m_initialisedTold, code); });
}

Result<std::shared_ptr<ImageTarget>> OpenCvArEngine::createImageTarget(const std::filesystem::path& picture,
                                                                       float widthMetres, const std::string& name)
{
    const auto bytes = VILMORA_TRY(readPictureFile(picture));
    auto made = createImageTarget(bytes, widthMetres, name);
    if (!made)
        return Error{picture.string() + ": " + made.message()};
    return made;
}

Result<std::shared_ptr<ImageTarget>> OpenCvArEngine::createImageTarget(const std::vector<std::uint8_t>& picture,
                                                                       float widthMetres, const std::string& name)
{
    // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
    if (!(widthMetres > 0.0f) || !std::isfinite(widthMetres))
        return Error{"the printed width of " + name + " must be a number of metres above 0"};
    auto model = VILMORA_TRY(makeMarkerModel(picture));
    // The rating is only logged: a poor score does not stop the target from being made.
    const TargetRating rating = rateMarker(model);
    m_log.info("[ArEngine] target " + name + " rated " + std::to_string(rating.score) + "/100: " + rating.reason);
    const int id = m_core.addTarget(std::make_shared<const MarkerModel>(std::move(model)), widthMetres);
    m_core.setEnabled(id, false); // until the app enables it
    auto target = std::make_shared<OpenCvImageTarget>(*this, id, name);
    m_targets.push_back(target);
    return std::shared_ptr<ImageTarget>(target);
}

void OpenCvArEngine::destroyImageTarget(const std::shared_ptr<ImageTarget>& target)
{
    const auto it = std::find_if(m_targets.begin(), m_targets.end(),
                                 [&](const auto& t) { return t.get() == target.get(); });
    if (it == m_targets.end())
        return;
    // This copy keeps the target alive once the list lets go of it. Erasing comes before
    // reportDestroyed(), which is called at once rather than queued, so a handler that destroys
    // the same target again finds nothing to do.
    const std::shared_ptr<OpenCvImageTarget> gone = *it;
    m_targets.erase(it);
    m_core.removeTarget(gone->coreId());
    gone->forgetEngine();
    gone->reportDestroyed();
}

bool OpenCvArEngine::setFocusMode(FocusMode mode)
{
    // Desktop cameras focus on their own; nothing else can be asked of them through V4L2 here.
    return mode == FocusMode::ContinuousAuto;
}

void OpenCvArEngine::setTargetEnabled(OpenCvImageTarget& target, bool enabled)
{
    m_core.setEnabled(target.coreId(), enabled);
}

void OpenCvArEngine::initialise()
{
    int code = 0;
    if (m_settings.camera) {
        auto source = openCamera(*m_settings.camera, m_settings.loop);
        if (source) {
            m_source = std::move(*source);
        } else {
            m_log.error("[ArEngine] " + source.message());
            code = 1;
        }
    } else {
        m_log.info("[ArEngine] no camera given: the AR view stays empty");
    }
    // Set even when the camera failed to open (code 1), so a later enable() does not try again.
    // Running without a named camera counts as success, code 0.
    m_initialised = code;
    tellInitialised();
}

void OpenCvArEngine::enable()
{
    if (m_enabled)
        return;
    m_enabled = true;
    if (!m_initialised)
        initialise();
    // Queued after initialise() has queued its own event, so on the first start subscribers hear
    // "initialised" before "started".
    m_due.push_back([this] { m_onStarted.fire(); });
}

// Drops tracking and the last frame but keeps the camera open, so enable() can resume with the
// same source; frame numbers then restart at 0. The status events queued here go out at the next
// update(), which delivers even while disabled.
void OpenCvArEngine::disable()
{
    m_enabled = false;
    m_core.reset();
    m_frame.reset();
    for (const auto& target : m_targets)
        if (target->update({}, target->pose()))
            m_due.push_back([target] { target->reportStatus(); });
}

void OpenCvArEngine::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (paused)
        m_core.reset();
    m_due.push_back([this, paused] { m_onPaused.fire(paused); });
}

void OpenCvArEngine::readFrame()
{
    auto next = m_source->next();
    // Dropping the source makes hasCamera() false and ends reading, while the last good frame
    // stays available.
    if (!next) {
        m_log.error("[ArEngine] " + next.message() + "; the camera stops");
        m_source.reset();
        return;
    }
    const cv::Mat& bgr = *next;
    if (bgr.empty())
        return; // the end of a file or folder that does not loop
    cv::Mat gray, rgb;
    try {
        cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        m_core.processFrame(gray);
    } catch (const cv::Exception& e) {
        // Leaving here keeps the previous frame and target states, and no world-state event is
        // queued for the failed frame.
        m_log.error("[ArEngine] a camera frame could not be processed: " + e.err);
        return;
    }
    CameraFrame frame;
    frame.width = rgb.cols;
    frame.height = rgb.rows;
    frame.number = m_frame ? m_frame->number + 1 : 0;
    // The fresh conversion result is one continuous block without row padding, so this range is
    // exactly width × height × 3 bytes: 921,600 for 640 × 480.
    frame.rgb = std::make_shared<const std::vector<std::uint8_t>>(rgb.datastart, rgb.dataend);
    const Intrinsics& k = m_core.camera(rgb.size());
    frame.intrinsics = std::array<float, 4>{float(k.fx), float(k.fy), float(k.cx), float(k.cy)};
    m_frame = std::move(frame);

    // The frame is already stored, so handlers see the picture that the poses belong to. Target
    // status events are queued ahead of the world-state event.
    for (const auto& target : m_targets) {
        const TargetReport& report = m_core.report(target->coreId());
        if (target->update(report.status, report.pose))
            m_due.push_back([target] { target->reportStatus(); });
    }
    m_due.push_back([this] { m_onWorldStateUpdated.fire(); });
}

void OpenCvArEngine::update()
{
    // Delivery stays outside this condition so that pause and status events still arrive while no
    // frames are read.
    if (m_enabled && !m_paused && m_source)
        readFrame();
    deliver();
}

void OpenCvArEngine::deliver()
{
    // Events raised by the handlers themselves wait for the next update.
    std::vector<std::function<void()>> due;
    // Swapping also protects the loop: a handler that queued into the vector being walked could
    // reallocate it.
    due.swap(m_due);
    for (auto& event : due)
        event();
}

} // namespace platform::opencv
