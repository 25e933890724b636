/*
 * Keeps a level object's chosen version stable across loads by storing its list index in the level
 * record. ChooseRandom needs its order: the list is filled before it is hidden, counted and
 * indexed.
 */
#include "gameplay/renovation/generators/RandomVersion.h"

#include <string>

#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "state/LevelGenerationData.h"

namespace Game {

const HashedString& RandomVersion::SaveID() {
    if (!_saveID) _saveID.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_saveID;
}

void RandomVersion::ChooseRandom(LevelGenerationData& genSave) {
    FindVersions();
    HideAllVersions();
    // Drawn even when a recorded choice replaces it below, so a replay uses up a random number
    // too.
    std::int32_t choice = Tovik::Random::Range(0, static_cast<int>(_versions.size()));
    const std::int32_t key = SaveID().HashCode();
    // Replayed whenever recorded, whatever the record's fresh-start flag says.
    if (const auto* stored = genSave.IntDictionary.TryGetValue(key)) choice = *stored;
    ShowVersion(choice);
    genSave.IntDictionary[key] = choice;
}

void RandomVersion::FindVersions() {
    // Missing children leave no gap: with only "v1" and "v3" present, index 1 means "v3".
    for (const char* name : {"v1", "v2", "v3"})
        if (auto* version = GetGameObject().Find(name)) _versions.emplace_back(version);
}

void RandomVersion::HideAllVersions() {
    for (const auto& version : _versions)
        if (auto* object = version.Get()) object->SetActive(false);
}

void RandomVersion::ShowVersion(std::int32_t selectedVersion) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (selectedVersion < 0 || static_cast<std::size_t>(selectedVersion) >= _versions.size()) return;
    if (auto* object = _versions[static_cast<std::size_t>(selectedVersion)].Get()) object->SetActive(true);
}

// A separate draw, neither recorded nor tied to the version being shown.
Platform::GameObject* RandomVersion::GetRandomVersion() const {
    if (_versions.empty()) return nullptr;
    return _versions[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_versions.size())))].Get();
}

}  // namespace Game
