// Feeds arbitrary bytes as a marker picture, as a downloaded game's content could: decoding and
// preparing it must fail with a message or give a model whose points lie on the picture.
#include "platform/opencv/marker_model.h"
#include "platform/opencv/target_rating.h"

#include <opencv2/core/utility.hpp>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    cv::setNumThreads(1);
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto model = platform::opencv::makeMarkerModel(bytes);
    if (!model) {
        if (model.message().empty())
            std::abort();
        return 0;
    }
    for (const auto& p : model->gridPoints)
        if (p.x < 0 || p.y < 0 || p.x >= model->size.width || p.y >= model->size.height)
            std::abort();
    const auto rating = platform::opencv::rateMarker(*model);
    if (rating.score < 0 || rating.score > 100 || rating.reason.empty())
        std::abort();
    return 0;
}
