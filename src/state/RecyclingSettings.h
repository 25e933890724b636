#pragma once
// The settings hub's block "_recyclingSettings": recycling. It declares the members the code uses
// so far (how many recycling objects progress makes available, the recyclable resources) and
// keeps the rest of its document; remote configuration joins into it (see OpenRecord).
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/Currency.h"
#include "state/OpenRecord.h"

namespace Game {

/// From `_missionsCount` completed missions on (until the next entry's), `_objectsCount`
/// recycling objects are available.
struct RecyclingLevelSettings {
    std::int32_t _missionsCount = 0;
    std::int32_t _objectsCount = 0;

    std::int32_t MissionsCount() const { return _missionsCount; }
    std::int32_t ObjectsCount() const { return _objectsCount; }

    static void Describe(Platform::Members<RecyclingLevelSettings>& m);
};

class RecyclingSettings : public OpenRecord<RecyclingSettings> {
public:
    std::vector<RecyclingLevelSettings> _recyclingLevelsSettings;
    /// The resource currencies recycling accepts, in display order.
    std::vector<Currency> _recyclableResources;

    const std::vector<RecyclingLevelSettings>& RecyclingLevelsSettings() const { return _recyclingLevelsSettings; }
    const std::vector<Currency>& RecyclableResources() const { return _recyclableResources; }

    static void Describe(Platform::Members<RecyclingSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingSettings);
