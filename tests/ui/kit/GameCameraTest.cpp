// Sprites facing the game camera, else the camera their base class picks.
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "ui/kit/GameCamera.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Platform::Quaternion;
using Wendax::UI::GameCamera;
using Wendax::UI::SpriteGameCameraFollower;

class GameCameraTest : public KitTests::KitTest {
protected:
    Platform::Camera& MakeCamera(const char* name, Quaternion rotation, bool main) {
        auto& object = Platform::GameObject::Create(name);
        object.GetTransform().SetRotation(rotation);
        auto& camera = object.AddComponent<Platform::Camera>();
        camera.SetMain(main);
        return camera;
    }
    static bool Same(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.01f; }
};

TEST_F(GameCameraTest, ASpriteFacesTheGameCameraThenTheAssignedOrMainOne) {
    const Quaternion mainTurn = Quaternion::Euler(0, 90, 0), gameTurn = Quaternion::Euler(30, 0, 0),
                     assignedTurn = Quaternion::Euler(0, 0, 45);
    auto& sprite = Platform::GameObject::Create("Sprite").AddComponent<SpriteGameCameraFollower>();
    Advance(16);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), Quaternion::identity)) << "no camera: left as it is";

    MakeCamera("Main", mainTurn, true);
    Advance(16);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), mainTurn));

    auto& assigned = MakeCamera("Assigned", assignedTurn, false);
    sprite.SetCamera(&assigned);
    Advance(16);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), assignedTurn));

    auto& game = MakeCamera("Game", gameTurn, false);
    game.GetGameObject().AddComponent<GameCamera>();
    Advance(16);
    EXPECT_EQ(GameCamera::Instance()->Camera(), &game);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), gameTurn)) << "the game camera comes first";

    Platform::Object::DestroyImmediate(&game.GetGameObject());
    Advance(16);
    EXPECT_EQ(GameCamera::Instance(), nullptr);
    EXPECT_TRUE(Same(sprite.GetTransform().Rotation(), assignedTurn)) << "back to the base class's camera";
}

}  // namespace
