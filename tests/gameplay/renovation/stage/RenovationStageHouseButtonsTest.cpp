// The confirm buttons of a house level's room: Next between phases, and no Complete at the last
// one, which the house's own finish button ends.
#include <gtest/gtest.h>

#include <string>

#include "game/level/Level.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Button = Game::RenovationStage::ConfirmButton;

// The answer of IsHouseLevel is fixed at construction and is the one thing that differs between
// the two passes of the test.
class RoomLevel : public Game::Level {
public:
    explicit RoomLevel(bool house) : _house(house) {}
    bool IsHouseLevel() const override { return _house; }

private:
    bool _house;
};

/// A stain whose cleaning waits for the player's Next, as a chosen piece does.
class ConfirmedStain final : public Game::RemovableStain {
public:
    bool NeedsUserConfirmation() const override { return true; }
};

class RenovationStageHouseButtonsTest : public TestSupport::FrameLoopTest {};

TEST_F(RenovationStageHouseButtonsTest, AHouseRoomShowsNextBetweenPhasesAndNoCompleteAtTheLast) {
    // Builds the same room twice, so a different button at the end can come from nothing but the
    // kind of level.
    for (const bool house : {false, true}) {
        SCOPED_TRACE(house ? "a house level" : "a mission level");
        auto& root = Platform::GameObject::Create("Level");
        auto& level = root.AddComponent<RoomLevel>(house);
        auto& stageObject = Platform::GameObject::Create("Stage");
        stageObject.GetTransform().SetParent(&root.GetTransform());
        auto& stage = stageObject.AddComponent<Game::RenovationStage>();
        const auto add = [&](const std::string& name) -> Platform::GameObject& {
            auto& object = Platform::GameObject::Create(name);
            object.GetTransform().SetParent(&stage.GetTransform());
            return object;
        };
        auto& stain = add("stain").AddComponent<ConfirmedStain>();
        auto& pin = add("pin").AddComponent<Game::RenovationPlaceholder>();
        Game::LevelGenerationData generation;
        // Two kinds of task give two phases: the stain is in list 0 and the pin in list 1, as the
        // size check below confirms.
        stage._tasks = Game::RenovationTaskType::Stains | Game::RenovationTaskType::Furniture;
        level.InitStages();
        stage.GenerateOrLoad(generation);
        stage.WasLoadedFromSave(true);
        stage.RunStage();
        ASSERT_EQ(2u, stage.UserControlObjects().size());

        // Finishing the stain doesn't move the stage on by itself. It offers Next, and the press
        // takes the list from 0 to 1.
        stain.AutoComplete(Platform::KeyCode::None);
        EXPECT_EQ(Button::Next, stage.ShownConfirmButton()) << "the first phase waits for Next";
        stage.PressNext();
        ASSERT_EQ(1, stage.CurrentUserControlObjectsList());
        // The pin was the last open piece, so there is no phase left for Next to lead to.
        pin.Complete();
        EXPECT_EQ(house ? Button::None : Button::Complete, stage.ShownConfirmButton()) << "the last phase";
        // Removes the level with its stage at once, so the second pass doesn't start beside the
        // first one's room.
        Platform::Object::DestroyImmediate(&root);
    }
}

}  // namespace
