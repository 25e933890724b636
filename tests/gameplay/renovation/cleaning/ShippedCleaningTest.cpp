// The shipped second level as a new player meets it, from the built content: a finger taps the
// wall stain and rubs it away, taps the dirty window and rubs each of its tiles clean, taps the old
// chair apart; a restart of the level shows all three done.
#include <gtest/gtest.h>

#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/unpacking/shelves/ShippedLevelFixture.h"
#include "platform/assets/AssetSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::Assets::AssetSystem;
using Platform::Vector3;

class ShippedCleaningTest : public ShelvesTest::ShippedLevelTest {
protected:
    StartedLevel StartLevel() { return StartLevelScene("Level_2"); }
};

TEST_F(ShippedCleaningTest, FingersRubTheWallStainAwayCleanTheWindowAndBreakTheChairAndARestartKeepsThemDone) {
    Download("Level_2");
    auto level = StartLevel();
    ASSERT_TRUE(level.level);
    auto* stain = level.root->Find("Stage/stain_wall")->GetComponent<Game::RemovableStain>();
    auto* window = level.root->Find("Stage/dirty_window")->GetComponent<Game::DirtyWindow>();
    ASSERT_TRUE(stain && window);
    ASSERT_TRUE(stain->CanBeClicked()) << "the trash and stains phase is open";
    ASSERT_EQ(window->TilesCount(), 9);

    // The stain: a tap, the camera's flight, then the finger back and forth across it.
    Tap(Camera(level), stain->Collider()->Bounds().center);
    ASSERT_TRUE(stain->InRemoveMode());
    Wait(600);
    const Vector3 centre = stain->Collider()->Bounds().center;
    Touch(Camera(level), centre, Platform::TouchPhase::Began);
    for (int move = 0; move < 400 && !stain->IsCompleted(); ++move)
        Touch(Camera(level), centre + Vector3(0.0f, move % 2 ? 0.2f : -0.2f, move % 4 < 2 ? 0.2f : -0.2f), Platform::TouchPhase::Moved);
    Touch(Camera(level), centre, Platform::TouchPhase::Ended);
    EXPECT_TRUE(stain->IsCompleted());
    EXPECT_FALSE(stain->GetGameObject().ActiveSelf());
    Wait(600);

    // The window: a tap, the flight, then each tile rubbed in three strokes.
    Tap(Camera(level), window->Collider()->Bounds().center);
    ASSERT_TRUE(window->IsCleaning());
    Wait(600);
    for (const auto& column : window->TilesColumns())
        for (auto* tile : column) {
            const auto at = [&](float x, float y) { return tile->GetTransform().TransformPoint({x, y, 0.0f}); };
            for (float y : {-0.3f, 0.0f, 0.3f}) {
                Touch(Camera(level), at(-0.4f, y), Platform::TouchPhase::Began);
                for (float x = -0.2f; x <= 0.41f; x += 0.2f) Touch(Camera(level), at(x, y), Platform::TouchPhase::Moved);
                Touch(Camera(level), at(0.4f, y), Platform::TouchPhase::Ended);
            }
        }
    Wait(400);
    EXPECT_EQ(window->CompletedTilesCount(), 9);
    EXPECT_TRUE(window->IsCompleted());
    EXPECT_FALSE(window->IsCleaning());

    // The old chair: a tap a part, each flying off before the next and far enough apart not to
    // make a double tap.
    auto* chair = level.root->Find("Stage/old_chair")->GetComponent<Game::RecycleFurniture>();
    ASSERT_TRUE(chair);
    ASSERT_EQ(chair->StepsCount(), 6);
    Wait(600);  // the camera back over the room
    const Vector3 seat = chair->Steps().front()->GetTransform().Position();
    for (int tap = 0; tap < 6; ++tap) {
        Tap(Camera(level), seat);
        Wait(600);
    }
    EXPECT_TRUE(chair->IsCompleted()) << chair->CurrentStep() << " parts taken";
    EXPECT_FALSE(chair->GetGameObject().ActiveSelf());

    // The level again.
    UnloadLevelScene(level);
    auto again = StartLevel();
    ASSERT_TRUE(again.level);
    auto* stainAgain = again.root->Find("Stage/stain_wall")->GetComponent<Game::RemovableStain>();
    auto* windowAgain = again.root->Find("Stage/dirty_window")->GetComponent<Game::DirtyWindow>();
    ASSERT_TRUE(stainAgain && windowAgain);
    EXPECT_TRUE(stainAgain->IsCompleted());
    EXPECT_FALSE(stainAgain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(windowAgain->IsCompleted());
    EXPECT_FALSE(windowAgain->CanBeClicked());
    EXPECT_FALSE(again.root->Find("Stage/old_chair")->ActiveSelf());
    for (const auto& column : windowAgain->TilesColumns())
        for (auto* tile : column) EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
    AssetSystem::Release(again.load);
}

}  // namespace
