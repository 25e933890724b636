// The shipped old wardrobe: its prefab made in a level from the built content, its three steps with
// their catalogue clips, shelves, colliders and the drawn parts they break away, a level record of
// two steps shown at load, the third tap that breaks it for good, and the replay that ends with it
// gone.
#include <gtest/gtest.h>

#include <string>

#include "game/input/LateClickHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelSaveLoading.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "gameplay/unpacking/shelves/BuiltContentFixture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/animation/Animation.h"
#include "platform/assets/AssetSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "state/LevelData.h"

namespace {

using Game::AnimatedRecycleFurniture;
using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

class WardrobeLevel : public Game::Level {
public:
    Game::LevelData data;
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

class OldWardrobeContentTest : public ShelvesTest::BuiltContentTest {};

TEST_F(OldWardrobeContentTest, TheShippedWardrobeLoadsInALevelAndBreaksInThreeSteps) {
    auto& root = Platform::GameObject::Create("Level");
    root.SetActive(false);
    auto& level = root.AddComponent<WardrobeLevel>();
    auto& stage = root.CreateChild("Stage").AddComponent<Game::RenovationStage>();
    stage._tasks = Game::RenovationTaskType::Trash;
    root.SetActive(true);
    auto made = AssetSystem::InstantiateAsync("old_wardrobe_01", &stage.GetTransform());
    Pump(made);
    ASSERT_EQ(AsyncOperationStatus::Succeeded, made.Status());
    Platform::GameObject* object = made.Result().Get();
    ASSERT_NE(object, nullptr);
    auto* piece = object->GetComponent<AnimatedRecycleFurniture>();
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->AnimationPlayer(), nullptr);
    EXPECT_EQ(piece->Resource, Game::Currency::Wood);

    const float lengths[] = {0.5f, 0.5f, 0.8f};
    ASSERT_EQ(piece->RecycleStepsCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& step = piece->Steps()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(step.Animation);
        EXPECT_EQ(step.Animation->name, "old_wardrobe_break_" + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(step.Animation->length, lengths[i]) << "the catalogue's clip, not a missing one";
        const bool last = i == 2;
        EXPECT_EQ(step.Shelf.Get() == nullptr, last);
        EXPECT_EQ(step.DisableCollider.Get() == nullptr, last);
        // The references point into this copy of the prefab.
        if (!last) {
            EXPECT_EQ(step.Shelf.Get()->GetComponentInParent<AnimatedRecycleFurniture>(), piece);
            EXPECT_EQ(step.DisableCollider.Get()->GetComponentInParent<AnimatedRecycleFurniture>(), piece);
            // A break shows: the clips pose nothing, so the step names the drawn part it takes away.
            ASSERT_NE(step.BrokenPart.Get(), nullptr);
            EXPECT_EQ(step.BrokenPart.Get()->GetComponentInParent<AnimatedRecycleFurniture>(), piece);
            EXPECT_FALSE(step.BrokenPart.Get()->GetComponentsInChildren<Platform::Renderer>(false).empty());
        }
    }

    // A level record of two steps: the load shows them broken.
    level.data.LevelSceneName = level.LevelSceneName();
    level.data.PlayData.IntDictionary[piece->ID().HashCode()] = 2;
    Game::LevelSaveLoading::LoadLevelFromSave(level.data, level.LevelSceneName(), stage, root, level.ShelfIndex());
    EXPECT_EQ(piece->CompletedStepsCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(piece->AnimationPlayer()->Layer(i)->Time(), lengths[i]);
        EXPECT_FALSE(piece->Steps()[static_cast<std::size_t>(i)].DisableCollider.Get()->Enabled());
        EXPECT_FALSE(piece->Steps()[static_cast<std::size_t>(i)].BrokenPart.Get()->ActiveSelf());
    }

    // What is left to tap: the back panel.
    Game::LateClickHandler* handler = nullptr;
    for (auto* candidate : object->GetComponentsInChildren<Game::LateClickHandler>(false))
        if (candidate->GetComponent<Platform::Collider>()->Enabled()) handler = candidate;
    ASSERT_NE(handler, nullptr);
    handler->OnClick({}, handler->GetTransform().Position());
    EXPECT_TRUE(piece->IsCompleted());
    EXPECT_EQ(level.data.PlayData.IntDictionary[piece->ID().HashCode()], 3);
    for (int frame = 0; frame < 45; ++frame) Advance(20);
    EXPECT_FALSE(object->ActiveSelf()) << "gone once its last clip has played";

    // The before-and-after replay: whole again, then broken, and gone at its end.
    piece->PrepareForReplay();
    EXPECT_TRUE(object->ActiveSelf());
    for (const auto& step : piece->Steps())
        if (auto* part = step.BrokenPart.Get()) EXPECT_TRUE(part->ActiveSelf());
    auto replay = piece->Replay();
    ASSERT_TRUE(replay);
    for (int frame = 0; frame < 60 && replay(); ++frame) Advance(20);
    for (int frame = 0; frame < 45; ++frame) Advance(20);
    EXPECT_FALSE(object->ActiveSelf()) << "the after view shows no wardrobe";
}

}  // namespace
