/*
 * A single table-driven test lets a camera follow a target while a box collider confines its view,
 * runs one frame per case, then checks both where the camera ends up and how it maps world points
 * to the screen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

TEST(CameraTest, TheFollowingViewStaysInsideTheBoundsOrIsCentredOnThem) {
    struct Case {
        Vec2 map, target, expected;
    };
    // The view is 10 by 20, and each map is centred on (1, 2).
    const Case cases[] = {{{20, 30}, {3, 4}, {3, 4}},
                          {{20, 30}, {50, -50}, {6, -3}},
                          {{6, 30}, {50, 50}, {1, 7}},
                          {{6, 8}, {-50, 50}, {1, 2}}};
    // At 500 by 1000 points a view 10 units wide is 20 tall and one unit covers 50 points, so the
    // point one unit up and right of the view's centre lands at (250 + 50, 500 + 50).
    Screen::SetSize({500, 1000});
    for (const Case& test : cases) {
        Object &map = Object::Create("Map"), &target = Object::Create("Target"), &camera = Object::Create("Camera");
        map.SetPosition({1, 2});
        target.SetPosition(test.target);
        camera.Add<Camera>().viewWidth = 10;
        camera.Add<CameraFollow>().target = target;
        camera.Add<CameraConfiner>().boundingShape = map.Add<BoxCollider>(test.map);
        Application::RunFrame(0.01f);
        // On the 20 by 30 map, x may run from -9 + 5 to 11 - 5, so a target at 50 gives 6.
        EXPECT_LT(Distance(camera.Position(), test.expected), 1e-4f) << &test - cases;
        EXPECT_LT(Distance(Camera::Main()->WorldToScreen(test.expected + 1.f), {300, 550}), 0.01f);
    }
}

} // namespace
} // namespace engine
