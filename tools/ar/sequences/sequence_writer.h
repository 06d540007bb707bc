#pragma once
// Writes a synthetic sequence to a folder: frames 0000.png, 0001.png, ... and truth.jsonl, one JSON
// object a line: {"frame": N, "corners": [[x, y], ...] or null when the marker is out of view,
// "visible": the share of the marker in view and not hidden}.

#include "platform/result.h"
#include "sequences/sequence_plan.h"

#include <opencv2/core.hpp>

#include <filesystem>
#include <string>

namespace sequences {

platform::Result<void> writeSequence(const std::filesystem::path& folder, const cv::Mat& marker,
                                     const SequenceRequest& request);

// Encodes `picture` by the file's extension and writes it whole.
platform::Result<void> writePicture(const std::filesystem::path& path, const cv::Mat& picture);

std::string truthLine(int frame, const FramePlan& plan, cv::Size marker, cv::Size size);

} // namespace sequences
