/*
 * Builds the small summary of a save that goes with its cloud upload, and lists its stored
 * elements.
 */
#include "state/GameSaveMetadata.h"

#include "framework/records/BuildInfo.h"
#include "platform/data/Members.h"
#include "state/GameSaveData.h"

namespace Game {

// Takes a non-const record because asking for the instance id may create one in it. CloudSaveTime
// is left at the zero date for the uploader to fill.
GameSaveMetadata GameSaveMetadata::Create(GameSaveData& save) {
    GameSaveMetadata metadata;
    metadata.CloudSaveInstanceId = save.CloudSaveInstanceId();
    metadata.GameVersion = Wendax::BuildInfo::FormatedVersion();
    metadata.Level = save.LevelNumber;
    metadata.PlayerLevel = save.ProgressData.Level;
    metadata.Money = save.GetBucks();
    metadata.Gems = save.GetGems();
    return metadata;
}

void GameSaveMetadata::Describe(Platform::Members<GameSaveMetadata>& m) {
    using M = GameSaveMetadata;
    m.Field("CloudSaveInstanceId", &M::CloudSaveInstanceId)
        .Field("CloudSaveTime", &M::CloudSaveTime)
        .Field("GameVersion", &M::GameVersion)
        .Field("Level", &M::Level)
        .Field("PlayerLevel", &M::PlayerLevel)
        .Field("Money", &M::Money)
        .Field("Gems", &M::Gems);
}

}  // namespace Game

// Pairs with the extern line in the header.
PLATFORM_RECORD_CODEC(Game::GameSaveMetadata);
