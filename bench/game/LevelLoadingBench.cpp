// A level restoring 1,000 saveable objects from its record (target: under 2 ms): 200 boxes and
// walls, 700 items that find their records by the hash of their ids and their shelves through
// the index, and 100 packing boxes, among 100 shelves; the index is built and rebuilt twice on
// the way.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/AbstractStage.h"
#include "game/level/ISaveable.h"
#include "game/level/IShelf.h"
#include "game/level/LevelSaveLoading.h"
#include "game/level/ShelfSearchIndex.h"
#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"
#include "state/LevelData.h"

namespace {

using namespace Game;
using Platform::GameObject;

constexpr int Shelves = 100;
constexpr int Environment = 200;
constexpr int Items = 700;
constexpr int PackBoxes = 100;
const std::string SceneName = "level_bench";

class BenchStage : public AbstractStage {
public:
    std::string StageName() const override { return "renovation"; }
    StageKind Kind() const override { return StageKind::Renovation; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnGenerateOrLoadFromSaveStageContent() override {}
    void OnWasLoadedFromSave(bool) override {}
    void OnRunStage() override {}
    void OnCleanUpAfterComplete() override {}
};

// Reads its record as the level's objects do: by the hash of its id, an item also finding its
// shelf by the record's parent hash. The hash is computed on every load, as an object loading
// for the first time does.
class BenchSaveable : public Platform::Component, public ISaveable {
public:
    BenchSaveable(std::int32_t priority, LevelData& data, const IFindParrent& shelves)
        : _priority(priority), _data(data), _shelves(shelves) {}
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return _priority; }
    void SaveToSaveData() override {}
    void LoadFromSaveData() override {
        const std::int32_t hash = HashedString::Compute(Name());
        if (_priority != SaveableLoadingPriority::Stuff) {
            auto found = _data.PlayData.IntDictionary.find(hash);
            _state = found == _data.PlayData.IntDictionary.end() ? 0 : found->second;
            return;
        }
        auto found = _data.PlayData.Stuff.find(hash);
        if (found == _data.PlayData.Stuff.end()) return;
        _shelf = _shelves.FindShelfByHash(found->second.ParentIDHash());
        GetTransform().SetLocalPosition(found->second.pos());
    }
    void AfterEverythingIsLoadedFromSave() override { benchmark::DoNotOptimize(_shelf); }
    std::optional<SaveDataKey> SaveDataRecordKey() const override {
        return SaveDataKey{_priority == SaveableLoadingPriority::Stuff ? "Stuff" : "IntDictionary", HashedString::Compute(Name())};
    }

private:
    std::int32_t _priority;
    LevelData& _data;
    const IFindParrent& _shelves;
    IShelf* _shelf = nullptr;
    std::int32_t _state = 0;
};

struct Level {
    Level() : root(GameObject::Create("Level")), stage(root.AddComponent<BenchStage>()) {
        // The index's rebuild lines are written, not printed.
        Platform::Console::SetPrinting(false);
        data.LevelSceneName = SceneName;
        auto& room = Child(root, "ROOM");
        auto& shelfs = Child(room, "shelfs");
        for (int i = 0; i < Shelves; ++i) {
            const std::string name = "shelf_" + std::to_string(i);
            Child(shelfs, name).AddComponent<ShelfArea>();
        }
        auto add = [&](GameObject& parent, const std::string& name, std::int32_t priority) {
            Child(parent, name).AddComponent<BenchSaveable>(priority, data, index);
        };
        for (int i = 0; i < Environment; ++i) {
            const std::string name = "box_" + std::to_string(i);
            add(room, name, SaveableLoadingPriority::Environment);
            data.PlayData.IntDictionary[HashedString::Compute(name)] = i % 2;
        }
        for (int i = 0; i < Items; ++i) {
            const std::string name = "stuff_" + std::to_string(i) + "_3f9a2c7e";
            add(shelfs.GetChild(static_cast<std::size_t>(i % Shelves)), name, SaveableLoadingPriority::Stuff);
            StuffData record;
            // The shelf's id is its object path (the root here is no level component).
            record.SetParentIDHash(HashedString::Compute("Level/ROOM/shelfs/shelf_" + std::to_string((i * 7) % Shelves)));
            record.SetPos({0.1f * static_cast<float>(i % 10), 0.0f, 0.2f});
            data.PlayData.Stuff[HashedString::Compute(name)] = record;
        }
        for (int i = 0; i < PackBoxes; ++i) {
            const std::string name = "pbox_" + std::to_string(i);
            add(room, name, SaveableLoadingPriority::PackBoxes);
            data.PlayData.IntDictionary[HashedString::Compute(name)] = 1;
        }
    }
    static GameObject& Child(GameObject& parent, const std::string& name) {
        auto& object = GameObject::Create(name);
        object.SetParent(&parent);
        return object;
    }

    GameObject& root;
    BenchStage& stage;
    LevelData data;
    ShelfSearchIndex index;
};

void LoadThousandSaveables(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        LevelSaveLoading::LoadLevelFromSave(level.data, SceneName, level.stage, level.root, level.index);
        benchmark::DoNotOptimize(level.index.Count());
    }
    if (level.index.Count() != Shelves || level.data.PlayData.Stuff.size() != Items) state.SkipWithError("the level did not load as built");
}
BENCHMARK(LoadThousandSaveables)->Unit(benchmark::kMillisecond);

}  // namespace
