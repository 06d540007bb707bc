/*
 * Checks the camera's conversions between screen and world, and the rays cast against colliders,
 * on nodes made directly with no engine running. Screen points are taken into the world and back
 * to show that both directions agree. Known rays are then measured against a box and a sphere
 * placed by their nodes.
 */
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/node.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace engine;

TEST(CameraTest, ScreenAndWorldConversionsAgree)
{
    Node cameraNode("cam");
    cameraNode.setLocalPosition({1, 2, 3});
    cameraNode.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // looks along -X
    auto& camera = cameraNode.addComponent<Camera>();

    // The middle of a 1080 by 1920 screen, so the ray must run along the camera's own view
    // direction.
    const Ray centre = camera.screenPointToRay({540, 960});
    EXPECT_NEAR(centre.direction.x, -1.0f, 1e-5f);
    EXPECT_NEAR(centre.origin.z, 3.0f, 1e-5f);

    // The third number is the depth, which has to survive the round trip too.
    for (glm::vec3 screen : {glm::vec3(540, 960, 5), glm::vec3(0, 0, 2), glm::vec3(1000, 1800, 40)}) {
        const glm::vec3 world = camera.screenToWorldPoint(screen);
        const glm::vec3 back = camera.worldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
    // Above the centre on screen is up in the world.
    EXPECT_GT(camera.screenToWorldPoint({540, 100, 5}).y, 2.0f);
}

TEST(CameraTest, CollidersFollowTheirNodesTransform)
{
    Node box("box");
    box.setLocalPosition({0, 0, -10});
    box.setLocalScale({4, 1, 1});
    auto& collider = box.addComponent<Collider>();
    const Ray forward{{0, 0, 0}, {0, 0, -1}};
    const Ray offside{{1.5f, 0, 0}, {0, 0, -1}}; // inside only because of the scale
    const Ray away{{0, 0, 0}, {0, 0, 1}};
    // The box is one unit deep around z = -10, so its near face is at -9.5.
    EXPECT_NEAR(*collider.raycast(forward), 9.5f, 1e-4f);
    // Scaled by 4, the box reaches 2 to each side, so 1.5 hits; unscaled it would end at 0.5.
    EXPECT_TRUE(collider.raycast(offside).has_value());
    EXPECT_FALSE(collider.raycast(away).has_value());

    Node ball("ball");
    ball.setLocalPosition({0, 0, -10});
    auto& sphere = ball.addComponent<Collider>();
    sphere.shape = ColliderShape::Sphere;
    sphere.radius = 2;
    // 10 to the centre less the radius of 2; the ray below passes at 2.5 and misses.
    EXPECT_NEAR(*sphere.raycast(forward), 8.0f, 1e-4f);
    const Ray past{{2.5f, 0, 0}, {0, 0, -1}};
    EXPECT_FALSE(sphere.raycast(past).has_value());
}
