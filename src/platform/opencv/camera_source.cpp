/*
 * Opens what a parsed address names and hands it back as one FrameSource, so the caller pulls
 * frames with next() whatever lies behind it. A directory becomes a sorted list of files, read and
 * decoded one per call; a device or video file goes through cv::VideoCapture. An empty picture
 * means that there is no frame to give, while an Error carries the reason for a failure, including
 * exceptions caught from OpenCV.
 */
#include "platform/opencv/camera_source.h"

#include "platform/opencv/cv_error.h"
#include "platform/opencv/picture_format.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace platform::opencv {

namespace {

class FolderSource final : public FrameSource {
public:
    FolderSource(std::vector<std::filesystem::path> files, Loop loop) : m_files(std::move(files)), m_loop(loop) {}

    Result<cv::Mat> next() override
    {
        // With Loop::No each call past the end gives an empty picture again. Wrapping to 0 needs
        // at least one file, which openCamera checks before it builds this source.
        if (m_next >= m_files.size()) {
            if (m_loop == Loop::No)
                return cv::Mat();
            m_next = 0;
        }
        // The index moves on before the file is read, so a bad picture is reported once and the
        // following call goes to the next file.
        const auto& file = m_files[m_next++];
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // folderPictures chose the file by its extension alone; here the content has to be a known
        // format too before OpenCV decodes it.
        if (!pictureFormat(bytes))
            return Error{"not a PNG, JPEG, BMP or PGM/PPM picture: " + file.string()};
        cv::Mat picture;
        try {
            picture = cv::imdecode(bytes, cv::IMREAD_COLOR);
        } catch (const cv::Exception& e) {
            return cvError("cannot read " + file.string(), e);
        }
        if (picture.empty())
            return Error{"cannot read the picture " + file.string()};
        return picture;
    }

private:
    std::vector<std::filesystem::path> m_files;
    Loop m_loop;
    std::size_t m_next = 0;
};

class CaptureSource final : public FrameSource {
public:
    CaptureSource(std::unique_ptr<cv::VideoCapture> capture, std::string name, Loop loop)
        : m_capture(std::move(capture)), m_name(std::move(name)), m_loop(loop)
    {
    }

    Result<cv::Mat> next() override
    {
        try {
            cv::Mat frame;
            if (m_capture->read(frame) && !frame.empty())
                return frame;
            // At the end of a looping video, rewind and read once more. If the seek or that read
            // fails, the result is the empty picture, not an endless retry.
            if (m_loop == Loop::Yes && m_capture->set(cv::CAP_PROP_POS_FRAMES, 0) && m_capture->read(frame) &&
                !frame.empty())
                return frame;
            return cv::Mat();
        } catch (const cv::Exception& e) {
            return cvError("cannot read a frame from " + m_name, e);
        }
    }

private:
    std::unique_ptr<cv::VideoCapture> m_capture;
    std::string m_name;
    Loop m_loop;
};

bool isPicture(const std::filesystem::path& file)
{
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".pgm" || ext == ".ppm";
}

} // namespace

std::vector<std::filesystem::path> folderPictures(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code overloads keep this from throwing: a folder that cannot be opened gives an
    // empty list, which openCamera reports as holding no pictures.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isPicture(it->path()))
            files.push_back(it->path());
    // Names compare character by character, not as numbers: "frame10.png" comes before
    // "frame2.png", so numbered pictures need leading zeros to play in order.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

Result<std::unique_ptr<FrameSource>> openCamera(const CameraAddress& address, Loop loop)
{
    std::error_code ec;
    if (address.kind == CameraAddress::Kind::Path && std::filesystem::is_directory(address.path, ec)) {
        auto files = folderPictures(address.path);
        if (files.empty())
            return Error{"the folder " + address.path.string() + " holds no pictures"};
        return std::unique_ptr<FrameSource>(std::make_unique<FolderSource>(std::move(files), loop));
    }
    // Refused here because OpenCV would also accept other strings as a source, such as a stream
    // URL.
    if (address.kind == CameraAddress::Kind::Path && !std::filesystem::is_regular_file(address.path, ec))
        return Error{"no such video file or folder: " + address.path.string()};
    try {
        auto capture = std::make_unique<cv::VideoCapture>();
        // A device given by number opens by index and one given by path opens by name, both
        // through V4L2; for a video file OpenCV picks the backend.
        const bool opened = address.kind == CameraAddress::Kind::Device && address.deviceIndex >= 0
                                ? capture->open(address.deviceIndex, cv::CAP_V4L2)
                                : capture->open(address.path.string(), address.kind == CameraAddress::Kind::Device
                                                                        ? cv::CAP_V4L2
                                                                        : cv::CAP_ANY);
        if (!opened)
            return Error{"cannot open the camera " + address.path.string()};
        // A device gets Loop::No whatever the caller asked, since a live camera has no first frame
        // to go back to.
        return std::unique_ptr<FrameSource>(std::make_unique<CaptureSource>(std::move(capture), address.path.string(),
                                                                            address.kind == CameraAddress::Kind::Device ? Loop::No : loop));
    } catch (const cv::Exception& e) {
        return cvError("cannot open the camera " + address.path.string(), e);
    }
}

} // namespace platform::opencv
