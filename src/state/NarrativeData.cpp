/*
 * Binds the story's progress records to the names they are stored under. A NarrativeData hands its
 * active action over as an optional value, the action hands over its list of step records, and
 * each step goes through the kinds table, which links a tag string to a derived class. Each
 * derived step describes its base first, so IsCompleted is stored with its own flags.
 */
#include "state/NarrativeData.h"

#include "platform/data/Members.h"
#include "platform/data/PolymorphicRecord.h"

namespace Platform {

template <>
struct PolymorphicRecord<Game::NarrativeActionStepData> {
    static constexpr std::string_view TagMember = "$type";
    // The table is built once, on the first call, and later calls return the same object.
    static const PolymorphicKinds<Game::NarrativeActionStepData>& Kinds() {
        static const auto kinds = [] {
            PolymorphicKinds<Game::NarrativeActionStepData> k;
            // These strings end up in saves, so a renamed class must keep its old string, or steps
            // already stored would no longer match a kind. A new derived step needs an entry here
            // besides its own Describe.
            k.Add<Game::NarrativeActionRecyclingTutorialStepData>("NarrativeActionRecyclingTutorialStepData")
                .Add<Game::NarrativeActionUnlockMissionStepStepData>("NarrativeActionUnlockMissionStepStepData")
                .Add<Game::NarrativeActionPurchaseHouseStepData>("NarrativeActionPurchaseHouseStepData")
                .Add<Game::NarrativeActionPurchaseHouseTutorialStepData>("NarrativeActionPurchaseHouseTutorialStepData");
            return k;
        }();
        return kinds;
    }
};

}  // namespace Platform

namespace Game {

void NarrativeActionStepData::Describe(Platform::Members<NarrativeActionStepData>& m) {
    m.Field("IsCompleted", &NarrativeActionStepData::IsCompleted);
}

void NarrativeActionRecyclingTutorialStepData::Describe(Platform::Members<NarrativeActionRecyclingTutorialStepData>& m) {
    m.Base<NarrativeActionStepData>().Field("IsAchievedGemsForSkip", &NarrativeActionRecyclingTutorialStepData::IsAchievedGemsForSkip);
}

void NarrativeActionUnlockMissionStepStepData::Describe(Platform::Members<NarrativeActionUnlockMissionStepStepData>& m) {
    m.Base<NarrativeActionStepData>().Field("IsMissionUnlocked", &NarrativeActionUnlockMissionStepStepData::IsMissionUnlocked);
}

void NarrativeActionPurchaseHouseStepData::Describe(Platform::Members<NarrativeActionPurchaseHouseStepData>& m) {
    m.Base<NarrativeActionStepData>()
        .Field("IsAchievedKeysForPurchase", &NarrativeActionPurchaseHouseStepData::IsAchievedKeysForPurchase)
        .Field("IsHousePurchased", &NarrativeActionPurchaseHouseStepData::IsHousePurchased);
}

void NarrativeActionPurchaseHouseTutorialStepData::Describe(Platform::Members<NarrativeActionPurchaseHouseTutorialStepData>& m) {
    m.Base<NarrativeActionStepData>().Field("IsTutorialShown", &NarrativeActionPurchaseHouseTutorialStepData::IsTutorialShown);
}

void NarrativeActionData::Describe(Platform::Members<NarrativeActionData>& m) {
    m.Field("ActionId", &NarrativeActionData::ActionId).Field("StepsData", &NarrativeActionData::StepsData);
}

// The active action is written from a copy, but its StepsData pointers still refer to the same
// step objects, so the steps themselves are not cloned. A null pointer becomes nullopt, which is
// what OmitWhenNone tests for.
void NarrativeData::Describe(Platform::Members<NarrativeData>& m) {
    using D = NarrativeData;
    // Both are left out while empty, so that a record without progress keeps its old form.
    m.Field("CompletedActions", &D::CompletedActions)
        .WriteIf([](const D& d) { return !d.CompletedActions.empty(); })
        .Property<std::optional<NarrativeActionData>>(
            "ActiveActionData",
            [](const D& d) { return d.ActiveActionData ? std::optional<NarrativeActionData>(*d.ActiveActionData) : std::nullopt; },
            [](D& d, std::optional<NarrativeActionData> value) {
                // Reading makes a new object instead of filling the old one, so whoever held the
                // earlier pointer no longer shares its progress with this record.
                d.ActiveActionData = value ? std::make_shared<NarrativeActionData>(std::move(*value)) : nullptr;
            })
        .OmitWhenNone();
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::NarrativeActionStepData);
PLATFORM_RECORD_CODEC(Game::NarrativeActionData);
PLATFORM_RECORD_CODEC(Game::NarrativeData);
