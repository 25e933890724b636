#pragma once
// The player save's element "NarrativeData": the story's progress, the ids of the narrative actions
// completed and the step progress of the one action in progress that keeps it. Elements it does not
// declare pass through (see OpenRecord).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/OpenRecord.h"
#include "state/OrderedSet.h"

namespace Game {

/// One step's progress; the kinds that keep more derive from it and are stored with the type tag
/// "$type" naming their class (the base is stored without one).
class NarrativeActionStepData {
public:
    virtual ~NarrativeActionStepData() = default;
    bool IsCompleted = false;

    static void Describe(Platform::Members<NarrativeActionStepData>& m);
};

class NarrativeActionRecyclingTutorialStepData final : public NarrativeActionStepData {
public:
    /// The gems for skipping the processing timer were granted.
    bool IsAchievedGemsForSkip = false;
    static void Describe(Platform::Members<NarrativeActionRecyclingTutorialStepData>& m);
};

class NarrativeActionUnlockMissionStepStepData final : public NarrativeActionStepData {
public:
    bool IsMissionUnlocked = false;
    static void Describe(Platform::Members<NarrativeActionUnlockMissionStepStepData>& m);
};

class NarrativeActionPurchaseHouseStepData final : public NarrativeActionStepData {
public:
    /// The missing price currency was granted.
    bool IsAchievedKeysForPurchase = false;
    bool IsHousePurchased = false;
    static void Describe(Platform::Members<NarrativeActionPurchaseHouseStepData>& m);
};

class NarrativeActionPurchaseHouseTutorialStepData final : public NarrativeActionStepData {
public:
    /// The house-purchase information popup was shown and closed.
    bool IsTutorialShown = false;
    static void Describe(Platform::Members<NarrativeActionPurchaseHouseTutorialStepData>& m);
};

using NarrativeActionStepDataPtr = std::shared_ptr<NarrativeActionStepData>;

/// The step progress of one action: a record per step started so far, in step order.
struct NarrativeActionData {
    std::string ActionId;
    std::vector<NarrativeActionStepDataPtr> StepsData;

    static void Describe(Platform::Members<NarrativeActionData>& m);
};

class NarrativeData : public OpenRecord<NarrativeData> {
public:
    /// Every narrative action ever completed.
    OrderedSet<std::string> CompletedActions;
    /// Shared with the running action, which fills it.
    std::shared_ptr<NarrativeActionData> ActiveActionData;

    static void Describe(Platform::Members<NarrativeData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeActionStepData);
PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeActionData);
PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeData);
