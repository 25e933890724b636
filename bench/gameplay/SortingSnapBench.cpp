// The sorting stage's handling of one snap.
//
// BM_SortingSnapOver100Items: a running sorting stage whose line is empty and whose 100 items
// stand on a floor grid shelf, the snapped one shown invalid before each snap: one snap handled
// (every item judged, the happy emoji taken from the pool and tweened, the progress computed).
// Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SearchBenchSupport.h"
#include "game/level/EmojiManager.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/SortingStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffLine.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace {

class BenchLevel : public Game::Level {};

constexpr int Items = 100;
constexpr float Cell = 0.25f;

struct SortingRoom {
    Game::SortingStage* stage = nullptr;
    Game::EmojiManager* emojis = nullptr;
    std::vector<Game::Stuff*> items;

    SortingRoom() {
        FrameLoop::Reset();
        auto& root = GameObject::Create("Level");
        auto& level = root.AddComponent<BenchLevel>();
        auto& stageObject = root.CreateChild("Stage");
        stage = &stageObject.AddComponent<Game::SortingStage>();
        auto& lineObject = stageObject.CreateChild("Line");
        auto& lineShelf = SearchBench::FloorShelf({0.0f, 0.0f, -5.0f}, 4, Cell);
        lineShelf.GetTransform().SetParent(&lineObject.GetTransform(), true);
        stage->_stuffLine = &lineObject.AddComponent<Game::StuffLine>();
        auto& floor = SearchBench::FloorShelf({0.0f, 0.0f, 0.0f}, 40, Cell);
        for (int i = 0; i < Items; ++i) {
            auto& item = SearchBench::TwoWayItem(Cell);
            item.GetGameObject().SetName("item" + std::to_string(i));
            item.Quality_AllowFloor = true;
            item.GetTransform().SetParent(&stageObject.GetTransform(), true);
            const Vector3 at{Cell * static_cast<float>(2 * (i % 10)) + Cell / 2, 0.0f, Cell * static_cast<float>(4 * (i / 10)) + Cell};
            item.SnapToResult(floor.LookForSnap(at, item, Game::SnapSettings::LookForPredefinedSnap()));
            items.push_back(&item);
        }
        auto& emojiTemplate = GameObject::Create("emoji").AddComponent<SpriteRenderer>();
        const auto happy = std::make_shared<const Sprite>("happy");
        emojis = &GameObject::Create("EmojiManager").AddComponent<Game::EmojiManager>(&emojiTemplate, Game::EmojiManager::Sprites{happy},
                                                                                     Game::EmojiManager::Sprites{happy});
        level.InitStages();
        stage->InitStageBeforeLoadFromSave();
        stage->WasLoadedFromSave(true);
        stage->RunStage();
    }
};

void BM_SortingSnapOver100Items(benchmark::State& state) {
    SortingRoom room;
    auto& item = *room.items[Items / 2];
    std::int64_t valid = 0;
    for (auto _ : state) {
        item.ShowAsInvalid();
        room.stage->OnStuffSnapped(&item, false);
        valid += item.IsOnValidPlace();
        // The emoji's tweens and the emoji itself back, as the second after a snap would do.
        Tweening::Tweens::KillAll();
        room.emojis->FreeAllEmojies();
    }
    state.counters["items"] = Items;
    state.counters["valid"] = static_cast<double>(valid) / static_cast<double>(state.iterations());
    FrameLoop::Reset();
}
BENCHMARK(BM_SortingSnapOver100Items)->Unit(benchmark::kMicrosecond);

}  // namespace

