#include "platform/opencv/nearest_descriptors.h"

#include <opencv2/features2d.hpp>

#include <gtest/gtest.h>

using namespace platform::opencv;

// Against OpenCV's exhaustive matcher, on random descriptors of ORB's width (whole 64-bit words) and
// of one that is not (padded), with repeated rows so that ties occur.
TEST(TwoNearest, AgreesWithTheExhaustiveMatcher)
{
    for (const int width : {32, 61}) {
        SCOPED_TRACE(width);
        cv::RNG rng(width);
        cv::Mat query(200, width, CV_8U), train(300, width, CV_8U);
        rng.fill(query, cv::RNG::UNIFORM, 0, 256);
        rng.fill(train, cv::RNG::UNIFORM, 0, 256);
        train.row(0).copyTo(train.row(1));
        train.row(0).copyTo(query.row(0));
        query.row(3).copyTo(train.row(7)); // an exact match among others
        const auto nearest = twoNearest(query, train);
        std::vector<std::vector<cv::DMatch>> knn;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(query, train, knn, 2);
        ASSERT_EQ(nearest.size(), knn.size());
        for (std::size_t i = 0; i < knn.size(); ++i) {
            EXPECT_EQ(nearest[i].bestDistance, int(knn[i][0].distance)) << i;
            EXPECT_EQ(nearest[i].secondDistance, int(knn[i][1].distance)) << i;
            if (knn[i][0].distance < knn[i][1].distance) {
                EXPECT_EQ(nearest[i].best, knn[i][0].trainIdx) << i;
            }
        }
        EXPECT_EQ(nearest[0].bestDistance, 0);
        EXPECT_EQ(nearest[0].secondDistance, 0); // the two equal rows: no unique nearest
        EXPECT_EQ(nearest[3].best, 7);
    }
}

TEST(TwoNearest, NeedsTwoRowsToCompare)
{
    const cv::Mat query = cv::Mat::zeros(3, 32, CV_8U), one = cv::Mat::zeros(1, 32, CV_8U);
    const auto nearest = twoNearest(query, one);
    ASSERT_EQ(nearest.size(), 3u);
    EXPECT_EQ(nearest[0].best, -1);
    EXPECT_TRUE(twoNearest(cv::Mat(), one).empty());
}
