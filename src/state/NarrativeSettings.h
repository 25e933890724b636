#pragma once
// The settings hub's block "_narrativeSettings": the story's actions with their conditions,
// priorities and steps, and the named dialog sets other features show on their own. Other elements
// pass through (see OpenRecord).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/CharacterType.h"
#include "state/Condition.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

enum class NarrativeDialogType : std::int32_t {
    None = 0,
    Simple = 1,
    CurrencyReward = 2,
    ResourceInfo = 3,
    FurnitureOrDecorPacks = 4,
    NotEnoughCurrencyReward = 5,
};

/// A story character's pose; handed to the character's animator as is.
enum class NarrativeAnimationType : std::int32_t {
    Idle = 0,
    Frustrated = 1,
    Excited = 2,
    Conversational = 3,
    Playful = 4,
    Thoughtful = 5,
    Insightful = 6,
    Smile = 7,
    ThumbsUp = 8,
    Whelp = 9,
    Dreamy = 10,
    Serious = 11,
    Wow = 12,
    Awkward = 13,
    Facepalm = 14,
    Shocked = 15,
};

enum class NarrativeActionStepType : std::int32_t {
    None = 0,
    Dialog = 1,
    MainCharacterArrival = 2,
    MapObjectPinClick = 3,
    ShowHUDElements = 4,
    PreRecyclingTutorial = 5,
    RecyclingTutorial = 6,
    UnlockMapObject = 7,
    RenovateMapObjectTutorial = 8,
    UnlockMission = 9,
    PurchaseHouse = 10,
    PreviewPurchasedHouse = 11,
    PurchaseHouseTutorial = 12,
    ExpandMapTutorial = 13,
    ReconstructMapObject = 14,
    AnimatedUnlockMapObject = 15,
    StartLevel = 16,
    HideHUDElements = 17,
    PlayButtonTutorial = 18,
    UnlockRecyclingObject = 19,
    LoadRecyclingResources = 20,
    ClaimRecyclingTools = 21,
    NextRecyclingOrder = 22,
};

/// One line of a dialog sequence.
struct NarrativeDialogSettings {
    NarrativeDialogType DialogType = NarrativeDialogType::Simple;
    CharacterType Character = CharacterType::None;
    /// Localization key.
    std::string Text;
    NarrativeAnimationType AnimationType = NarrativeAnimationType::Idle;
    /// Of the reward and resource line types.
    std::optional<RewardSettings> Reward;
    std::string AnalyticsEventName;

    static void Describe(Platform::Members<NarrativeDialogSettings>& m);
};

struct NarrativeActionStepSettings {
    NarrativeActionStepType StepType = NarrativeActionStepType::None;
    /// The map object, house or recycling object the kind acts on.
    std::string StepObjectId;
    std::vector<NarrativeDialogSettings> Dialogs;
    std::string AnalyticsEventName;

    static void Describe(Platform::Members<NarrativeActionStepSettings>& m);
};

struct NarrativeActionSettings {
    std::string Id;
    /// Queue priority and choice order (IngameActionPriority; Highest by default).
    std::int32_t Priority = 32;
    bool ForceCompleteAvailable = false;
    std::vector<Condition> UnlockConditions;
    std::vector<NarrativeActionStepSettings> Steps;
    bool SaveStepsProgress = false;

    static void Describe(Platform::Members<NarrativeActionSettings>& m);
};

class NarrativeSettings : public OpenRecord<NarrativeSettings> {
public:
    /// In authoring order, which decides ties of priority.
    std::vector<NarrativeActionSettings> Actions;
    NarrativeActionStepSettings AfterFirstLevelTutorial;
    NarrativeActionStepSettings AfterSecondLevelTutorial;
    NarrativeActionStepSettings AfterOfficeTrashTutorial;
    NarrativeActionStepSettings DecorTutorial;
    NarrativeActionStepSettings RecycleTutorial;
    NarrativeActionStepSettings TicketsBonusTutorial;
    NarrativeActionStepSettings FurniturePacksTutorial;
    NarrativeActionStepSettings LiveopsPacksTutorial;
    NarrativeActionStepSettings GoToLevelsDialog;
    NarrativeActionStepSettings DecorPacksTutorial;
    NarrativeActionStepSettings VoteVariantsTutorial;
    bool IsGoToLevelsDialogAvailable = false;

    static void Describe(Platform::Members<NarrativeSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeDialogSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeActionStepSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeActionSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::NarrativeSettings);
