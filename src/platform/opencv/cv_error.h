#pragma once
// Turns OpenCV's exceptions into the platform's short error texts at the adapter's edge.

#include "platform/result.h"

#include <string>

namespace cv {
class Exception;
}

namespace platform::opencv {

// "what: OpenCV's own message", without the file and line that cv::Exception::what() carries.
Error cvError(const std::string& what, const cv::Exception& e);

} // namespace platform::opencv
