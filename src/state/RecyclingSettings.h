#pragma once
// The settings hub's block "_recyclingSettings": the recycling objects, how many progress makes
// available, the recyclable resources, the predefined orders and the one random stage the
// generated orders are drawn from, the price of a missing resource unit and of a skip. It has no
// code defaults: every value comes from the content, overlaid by remote configuration. Elements
// it does not declare pass through (see OpenRecord).
//
// Sections: slots and stages, the random draws, the block.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/Currency.h"
#include "state/IntPair.h"
#include "state/OpenRecord.h"
#include "state/RecyclingObject.h"
#include "state/ResourceValue.h"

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

/// One recycling object ("recycling_object_0" is the first).
struct RecyclingObjectSettings {
    std::string _id;

    const std::string& Id() const { return _id; }

    static void Describe(Platform::Members<RecyclingObjectSettings>& m);
};

/// Fixed slots.
struct RecyclingResourcePredefinedSettings {
    std::vector<RecyclingResourceSlotSettings> slots;

    static void Describe(Platform::Members<RecyclingResourcePredefinedSettings>& m);
};

/// One predefined order; `duration` in seconds.
struct RecyclingStageSettings {
    RecyclingResourcePredefinedSettings resourcesSettings;
    RecyclingResourcePredefinedSettings toolsSettings;
    std::int32_t duration = 0;

    static void Describe(Platform::Members<RecyclingStageSettings>& m);
};

// The random draws use the game's shared generator and choose by weight: r uniform in [0, W] (W
// the sum of the weights that may be chosen), the first entry whose running sum exceeds r, else the
// last one. A draw over no entries chooses nothing (logged).

struct RecyclingSlotsCountSettings {
    std::int32_t count = 0;
    float weight = 0;

    static void Describe(Platform::Members<RecyclingSlotsCountSettings>& m);
};

/// A resource a generated slot may ask for, with the inclusive range of its amount.
struct RecyclingResourceSettings {
    Currency resourceType = Currency::None;
    IntPair resourcesCount;

    static void Describe(Platform::Members<RecyclingResourceSettings>& m);
};

struct RecyclingResourceWeightSettings {
    Currency resourceType = Currency::None;
    float weight = 0;

    static void Describe(Platform::Members<RecyclingResourceWeightSettings>& m);
};

struct RecyclingResourceRandomSettings {
    std::vector<RecyclingSlotsCountSettings> slotsCountSettings;
    /// Types unique.
    std::vector<RecyclingResourceSettings> slotResources;

    /// The count of a weighted draw over slotsCountSettings; 0 without entries (logged).
    std::int32_t GetSlotsCount() const;

    static void Describe(Platform::Members<RecyclingResourceRandomSettings>& m);
};

struct RecyclingToolsRandomSettings {
    std::vector<RecyclingSlotsCountSettings> slotsCountSettings;
    std::vector<RecyclingResourceWeightSettings> tools;
    /// Resource units per tool.
    std::int32_t toolExchangeValue = 0;

    /// The tools of an order of `resourcesCount` units: total = floor(units / toolExchangeValue)
    /// tools over a slot count drawn among the entries whose count fits the total (the total
    /// itself when none fits), each slot a drawn tool (repeats allowed) with at least 1 and the
    /// amounts adding up to the total. None when toolExchangeValue is not positive or no tool is
    /// configured (both logged).
    std::vector<RecyclingResourceSlotSettings> GetTools(std::int32_t resourcesCount) const;

    static void Describe(Platform::Members<RecyclingToolsRandomSettings>& m);
};

/// The generated orders' stage; durations and steps in seconds.
struct RecyclingStageRandomSettings {
    RecyclingResourceRandomSettings resourcesSettings;
    RecyclingToolsRandomSettings toolsSettings;
    std::int32_t minDuration = 0;
    std::int32_t maxDuration = 0;
    /// Added one by one to later generated orders' durations, the last repeating.
    std::vector<std::int32_t> offsetSteps;

    static void Describe(Platform::Members<RecyclingStageRandomSettings>& m);
};

/// Nothing uses it.
struct RecyclingResourceRandomSlotSettings {
    std::vector<RecyclingResourceWeightSettings> resources;
    std::int32_t count = 0;

    /// A weighted draw over the resources not excluded; paper when every one is.
    Currency GetResourceType(const std::set<Currency>& excludedResources) const;

    static void Describe(Platform::Members<RecyclingResourceRandomSlotSettings>& m);
};

/// Nothing uses it.
struct RecyclingResourcesSettings {
    RecyclingResourcePredefinedSettings predefinedResourcesSettings;
    RecyclingResourceRandomSettings randomResourcesSettings;

    static void Describe(Platform::Members<RecyclingResourcesSettings>& m);
};

class RecyclingSettings : public OpenRecord<RecyclingSettings> {
public:
    std::vector<RecyclingObjectSettings> _recyclingObjectsSettings;
    std::vector<RecyclingLevelSettings> _recyclingLevelsSettings;
    /// The resource currencies recycling accepts, in display order.
    std::vector<Currency> _recyclableResources;
    /// Predefined stages use their fixed slots (true) or slots built from the player's holdings.
    bool _usePredefinedRecyclingSettings = false;
    std::vector<RecyclingStageSettings> _predefinedRecyclingSettings;
    /// Only the first is used.
    std::vector<RecyclingStageRandomSettings> _randomRecyclingSettings;
    /// The price of one missing resource unit.
    ResourceValueFloat _recyclingResourcePrice;
    /// Seconds of remaining processing one unit of the skip price buys.
    std::int32_t _skipRecyclingProcessPrice = 0;

    const std::vector<RecyclingObjectSettings>& RecyclingObjectsSettings() const { return _recyclingObjectsSettings; }
    const std::vector<RecyclingLevelSettings>& RecyclingLevelsSettings() const { return _recyclingLevelsSettings; }
    const std::vector<Currency>& RecyclableResources() const { return _recyclableResources; }
    bool UsePredefinedRecyclingSettings() const { return _usePredefinedRecyclingSettings; }
    const std::vector<RecyclingStageSettings>& PredefinedRecyclingSettings() const {
        return _predefinedRecyclingSettings;
    }
    const std::vector<RecyclingStageRandomSettings>& RandomRecyclingSettings() const {
        return _randomRecyclingSettings;
    }
    const ResourceValueFloat& RecyclingResourcePrice() const { return _recyclingResourcePrice; }
    std::int32_t SkipRecyclingProcessPrice() const { return _skipRecyclingProcessPrice; }

    static void Describe(Platform::Members<RecyclingSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingObjectSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourcePredefinedSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingStageSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingSlotsCountSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourceSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourceWeightSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourceRandomSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingToolsRandomSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingStageRandomSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourceRandomSlotSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourcesSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingSettings);
