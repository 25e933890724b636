/*
 * Builds one small scene and checks the paths `PathOf` and `PathWithScene` give for its objects.
 * The chain World, Level, Room, Shelf, Cup, Handle carries `LevelRoot` on Level and `Item` on Cup,
 * so each case only picks a start object and the markers to stop at.
 */
#include "state/ObjectPaths.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

struct LevelRoot : Platform::Component {};
struct Item : Platform::Component {};

class ObjectPathsTest : public TestSupport::FrameLoopTest {};

}  // namespace

TEST_F(ObjectPathsTest, PathsStopAtTheirMarkers) {
    auto& scene = Platform::SceneManager::CreateScene("Kitchen");
    auto& world = Platform::GameObject::Create("World", scene);
    auto& level = world.CreateChild("Level");
    level.AddComponent<LevelRoot>();
    auto& room = level.CreateChild("Room");
    auto& shelf = room.CreateChild("Shelf");
    auto& item = shelf.CreateChild("Cup");
    item.AddComponent<Item>();
    auto& handle = item.CreateChild("Handle");

    using Game::ObjectPaths::PathOf;
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
    };
    // A first marker ends the path before its own object, a second one includes it: from Handle,
    // `Item` on Cup gives "Cup/Handle".
    const Case cases[] = {
        {"below the level root", PathOf<LevelRoot>(shelf), "Room/Shelf"},
        {"the level root's child", PathOf<LevelRoot>(room), "Room"},
        {"inclusive stop", PathOf<LevelRoot, Item>(handle), "Cup/Handle"},
        {"no stop on the way", PathOf<Item>(level), "World/Level"},
        {"the root itself", PathOf<LevelRoot>(world), "World"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.path, c.expected);
    }
    // The scene's name replaces everything from the level root upwards.
    EXPECT_EQ(Game::ObjectPaths::PathWithScene<LevelRoot>(shelf), "Kitchen/Room/Shelf");
}
