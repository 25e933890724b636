#pragma once
// The header that travels beside an uploaded cloud save, so a save can be judged without
// decoding it.
#include <cstdint>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"

namespace Game {

class GameSaveData;

/// Elements are the member names.
struct GameSaveMetadata {
    std::string CloudSaveInstanceId;
    /// Set by the uploader; the zero date until then.
    Platform::DateTime CloudSaveTime;
    std::string GameVersion;
    std::int32_t Level = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t Money = 0;
    std::int32_t Gems = 0;

    /// From a record: its instance id (made now when it has none), "v" and the build version,
    /// the level number, the player level, the Bucks balance as Money and the Gems balance.
    static GameSaveMetadata Create(GameSaveData& save);

    static void Describe(Platform::Members<GameSaveMetadata>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::GameSaveMetadata);
