/*
 * Brings a level's saved record into a scene in three stages: the record is made usable, the stage
 * produces its content, and the objects below the root then load group by group. The list of
 * saveables is collected once, after the stage's content exists, so an object that appears during
 * a later load is not in it. Results stay in the record, the objects, the index and the static
 * flag.
 */
#include "game/level/LevelSaveLoading.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "game/level/AbstractStage.h"
#include "game/level/ISaveable.h"
#include "game/level/ShelfSearchIndex.h"
#include "platform/core/Console.h"
#include "platform/core/StableSort.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"

namespace Game {

namespace {

const std::string& NameOf(const ISaveable& saveable) { return saveable.Transform().GetGameObject().Name(); }

// The hash is a stored format, so a clash is only reported: both objects keep their key.
void WarnAboutSharedRecordKeys(const std::vector<ISaveable*>& saveables) {
    std::map<std::pair<std::string, std::int32_t>, const ISaveable*> owners;
    for (const ISaveable* saveable : saveables) {
        const auto key = saveable->SaveDataRecordKey();
        if (!key) continue;
        // The first object found keeps the entry, so if three share a key, the second and the
        // third are each reported against the first.
        const auto [owner, added] = owners.emplace(std::pair{key->Map, key->Hash}, saveable);
        if (added) continue;
        Platform::Console::LogWarning("Save data hash " + std::to_string(key->Hash) + " in " + key->Map + " is written by both " +
                                      NameOf(*owner->second) + " and " + NameOf(*saveable));
    }
}

// Clears the flag on every way out, exceptions included. It sets false rather than the earlier
// value, so two guards on one flag must not be nested.
class LoadingFlag {
public:
    explicit LoadingFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~LoadingFlag() { _flag = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    bool& _flag;
};

void FinishGroup(std::vector<ISaveable*>& group) {
    for (ISaveable* saveable : group) saveable->AfterEverythingIsLoadedFromSave();
    group.clear();
}

}  // namespace

bool LevelSaveLoading::IsValidSave(const LevelData& data, const std::string& levelSceneName, const AbstractStage& stage) {
    // The null test must precede the dereference. An unnamed record is refused even if the scene
    // name is empty too, and the stage is asked only once the names match.
    return data.LevelSceneName && !data.LevelSceneName->empty() && *data.LevelSceneName == levelSceneName &&
           stage.IsValidSave(data);
}

void LevelSaveLoading::LoadLevelFromSave(LevelData& data, const std::string& levelSceneName, AbstractStage& stage,
                                         const Platform::GameObject& levelRoot, ShelfSearchIndex& index) {
    if (!IsValidSave(data, levelSceneName, stage)) {
        data.Clear();
        data.LevelSceneName = levelSceneName;
    }
    // Whole seconds of it are reported and shown; a broken save must not make that undefined.
    float& playTime = data.PlayData.PlayTime;
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(playTime) || playTime < 0.0f) playTime = 0.0f;

    stage.GenerateOrLoadFromSaveStageContent();
    index.RebuildObjectsSearchIndex(levelRoot);

    auto saveables = levelRoot.GetComponentsInChildren<ISaveable>(true);
    Platform::StableSort(saveables, [](const ISaveable* a, const ISaveable* b) { return a->LoadingPriority() < b->LoadingPriority(); });
    WarnAboutSharedRecordKeys(saveables);

    LoadingFlag loading(_loadingFromSaveIsInProgress);
    std::vector<ISaveable*> group;
    for (ISaveable* saveable : saveables) {
        // With priorities 0, 0, 5, both zeros load, then finish together and the index is rebuilt
        // before 5 loads. This relies on the sort having put equal priorities side by side.
        if (!group.empty() && group.back()->LoadingPriority() != saveable->LoadingPriority()) {
            FinishGroup(group);
            index.RebuildObjectsSearchIndex(levelRoot);
        }
        saveable->LoadFromSaveData();
        group.push_back(saveable);
    }
    // The loop closes a group only when a different priority follows, so the last one is finished
    // here.
    FinishGroup(group);
    stage.WasLoadedFromSave(true);
}

}  // namespace Game
