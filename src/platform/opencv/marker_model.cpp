/*
 * Turns marker picture bytes into the data used to find and follow the marker. The encoded bytes
 * pass a format check and a header size check before they are decoded; the picture then becomes
 * grey and shrinks to the working size. Features, grid points and coverage points all refer to
 * that one grey image, so they share its pixel coordinates. OpenCV exceptions from decoding and
 * preparing come back as an Error.
 */
#include "platform/opencv/marker_model.h"

#include "platform/opencv/cv_error.h"
#include "platform/opencv/picture_format.h"

#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <fstream>

namespace platform::opencv {

namespace {

constexpr int kWorkingSide = 400; // longest side of the model, in pixels
constexpr int kMinSide = 32;
constexpr std::uint64_t kLargestPixels = 50'000'000;
constexpr int kGridCells = 10;    // tracking grid: kGridCells × kGridCells cells
constexpr int kCoverageSide = 7;

// ORB features of `gray` resized by `factor`, reported in the coordinates of `gray`.
void addFeatures(const cv::Mat& gray, double factor, int count, MarkerModel& model)
{
    cv::Mat scaled = gray;
    if (factor != 1.0)
        cv::resize(gray, scaled, cv::Size(), factor, factor, cv::INTER_AREA);
    // A 70 × 70 model reduced by 0.4 is 28 pixels on a side, below the 32 required, so that pass
    // adds nothing.
    if (std::min(scaled.cols, scaled.rows) < kMinSide)
        return;
    auto orb = cv::ORB::create(count, 1.2f, 8, 15, 0, 2, cv::ORB::HARRIS_SCORE, 15);
    std::vector<cv::KeyPoint> found;
    cv::Mat descriptors;
    orb->detectAndCompute(scaled, cv::noArray(), found, descriptors);
    // Dividing by the factor undoes the resize: (80, 40) in the 0.4 picture becomes (200, 100) in
    // the model. Keypoints and descriptor rows must be appended in the same order, so that row i
    // still describes keypoint i after both passes.
    for (const auto& k : found)
        model.keypoints.emplace_back(k.pt.x / factor, k.pt.y / factor);
    if (!descriptors.empty())
        model.descriptors.push_back(descriptors);
}

// Takes the strongest corner of each cell, so that the points spread over the picture instead of
// crowding where texture is richest. Cells below the threshold add nothing; a blank picture gives
// no points.
void addGridPoints(MarkerModel& model)
{
    cv::Mat response;
    cv::cornerMinEigenVal(model.gray, response, 5, 3);
    double globalMax = 0;
    cv::minMaxLoc(response, nullptr, &globalMax);
    const int border = 6;
    const float cellW = (model.gray.cols - 2.0f * border) / kGridCells;
    const float cellH = (model.gray.rows - 2.0f * border) / kGridCells;
    for (int gy = 0; gy < kGridCells; ++gy) {
        for (int gx = 0; gx < kGridCells; ++gx) {
            const cv::Rect cell(int(border + gx * cellW), int(border + gy * cellH), std::max(1, int(cellW)),
                                std::max(1, int(cellH)));
            double best = 0;
            cv::Point at;
            // `at` counts from the cell's own corner, hence the cell's origin is added below. The
            // fixed floor matters in nearly flat pictures, where 3 % of the strongest response
            // would let noise through.
            cv::minMaxLoc(response(cell & cv::Rect(0, 0, response.cols, response.rows)), nullptr, &best, nullptr, &at);
            // A cell without a clear corner would only make the flow slide along an edge.
            if (best > 0.03 * globalMax && best > 1e-4)
                model.gridPoints.emplace_back(float(cell.x + at.x), float(cell.y + at.y));
        }
    }
}

} // namespace

std::vector<cv::Point2f> MarkerModel::corners() const
{
    return {{0.0f, 0.0f}, {size.width, 0.0f}, {size.width, size.height}, {0.0f, size.height}};
}

Result<MarkerModel> makeMarkerModel(const cv::Mat& picture)
{
    if (picture.empty())
        return Error{"the picture is empty"};
    if (std::min(picture.cols, picture.rows) < kMinSide)
        return Error{"the picture is too small (" + std::to_string(picture.cols) + " × " + std::to_string(picture.rows) +
                     " pixels; at least " + std::to_string(kMinSide) + " on each side)"};
    try {
        MarkerModel model;
        cv::Mat gray;
        // A one-channel picture still shares its pixels with the caller here; the resize or clone
        // below gives the model its own buffer.
        if (picture.channels() == 1)
            gray = picture;
        else if (picture.channels() == 4)
            cv::cvtColor(picture, gray, cv::COLOR_BGRA2GRAY);
        else
            cv::cvtColor(picture, gray, cv::COLOR_BGR2GRAY);
        if (gray.depth() != CV_8U)
            gray.convertTo(gray, CV_8U);
        // Large pictures shrink and small ones keep their size: 1600 × 1200 gives 0.25 and a 400 ×
        // 300 model, 300 × 200 stays at 1.
        model.scale = std::min(1.0, double(kWorkingSide) / std::max(gray.cols, gray.rows));
        if (model.scale < 1.0)
            cv::resize(gray, model.gray, cv::Size(), model.scale, model.scale, cv::INTER_AREA);
        else
            model.gray = gray.clone();
        // Taken from the resized image because resizing rounds: 1000 × 333 at 0.4 is 133.2 high,
        // stored as 133.
        model.size = cv::Size2f(float(model.gray.cols), float(model.gray.rows));

        addFeatures(model.gray, 1.0, 900, model);
        addFeatures(model.gray, 0.4, 300, model); // small markers far away
        addGridPoints(model);
        // Each point is the centre of one of 49 equal cells and so stands for 1/49 of the area; in
        // a 400-pixel width the first column is at x = 28.6.
        for (int y = 0; y < kCoverageSide; ++y)
            for (int x = 0; x < kCoverageSide; ++x)
                model.coverage.emplace_back((x + 0.5f) * model.size.width / kCoverageSide,
                                            (y + 0.5f) * model.size.height / kCoverageSide);
        return model;
    } catch (const cv::Exception& e) {
        return cvError("cannot prepare the picture", e);
    }
}

Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& file)
{
    constexpr std::uintmax_t kLargest = 64u << 20;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return Error{"cannot open the marker picture " + file.string() + ": not a file"};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kLargest)
        return Error{"cannot open the marker picture " + file.string() + (ec ? ": " + ec.message() : ": larger than 64 MB")};
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    // A file that shrank after its size was taken fails here. An empty file passes with no bytes
    // and is refused by makeMarkerModel().
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return Error{"cannot open the marker picture " + file.string()};
    return bytes;
}

Result<MarkerModel> makeMarkerModel(const std::vector<std::uint8_t>& encoded)
{
    if (encoded.empty())
        return Error{"the picture file is empty"};
    if (!isMarkerFormat(pictureFormat(encoded)))
        return Error{"not a picture that can be decoded: a marker picture is a PNG or JPEG file"};
    const auto size = declaredSize(encoded);
    if (!size || size->width == 0 || size->height == 0)
        return Error{"not a picture that can be decoded: its PNG or JPEG header is damaged"};
    // Tested before decoding allocates the pixels, and in 64 bits because 100,000 × 100,000
    // overflows 32. Exactly 10,000 × 5,000 still passes.
    if (std::uint64_t(size->width) * size->height > kLargestPixels)
        return Error{"the picture is too large (" + std::to_string(size->width) + " × " + std::to_string(size->height) +
                     " pixels; at most 50 million)"};
    cv::Mat picture;
    try {
        // The matrix wraps the caller's bytes without a copy; decoding only reads them, which is
        // what makes the const_cast acceptable.
        picture = cv::imdecode(cv::Mat(1, int(encoded.size()), CV_8U, const_cast<std::uint8_t*>(encoded.data())),
                               cv::IMREAD_COLOR);
    } catch (const cv::Exception& e) {
        return cvError("cannot decode the picture", e);
    }
    if (picture.empty())
        return Error{"not a picture that can be decoded: the PNG or JPEG data is damaged"};
    return makeMarkerModel(picture);
}

} // namespace platform::opencv
