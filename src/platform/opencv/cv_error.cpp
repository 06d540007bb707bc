/*
 * Builds the error text from e.err, OpenCV's bare message, or from fixed words when that is empty.
 */
#include "platform/opencv/cv_error.h"

#include <opencv2/core.hpp>

namespace platform::opencv {

Error cvError(const std::string& what, const cv::Exception& e)
{
    return Error{what + ": " + (e.err.empty() ? std::string("OpenCV error") : e.err)};
}

} // namespace platform::opencv
