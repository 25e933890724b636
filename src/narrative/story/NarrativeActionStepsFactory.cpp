/*
 * Turns the settings of a narrative step into a step object, and a step kind into the record that
 * keeps its progress. Kinds without a class of their own are free functions, the deeds, run by one
 * shared DeedStep. A deed either completes the step inside Start or leaves that to a routine or a
 * map callback. Callbacks that need the step later hold it weakly, and shared flags carry news
 * from the map to the routine's waits. The map is looked up again at each stage, and a missing one
 * completes the step instead of leaving it waiting.
 */
#include "narrative/story/NarrativeActionStepsFactory.h"

#include <functional>
#include <map>
#include <utility>

#include "map/MapObjectsController.h"
#include "narrative/missions/GlobalMissionsHandler.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "narrative/story/NarrativeMap.h"
#include "narrative/story/RecyclingTutorialSteps.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/ProductsSettings.h"

namespace Game {

namespace {

using Step = NarrativeActionStep;

/// The kinds that need the map model: without it they log and complete.
MapObjectsController* MapObjectsOrComplete(Step& step) {
    if (auto* objects = NarrativeEnvironment::Current().GetMapObjects()) return objects;
    Platform::Console::LogWarning("Narrative " + step.Name() + ": there is no map model; the step completes.");
    // Completing before returning null means that a caller only has to return; completing again
    // there would raise Completed twice.
    step.Complete();
    return nullptr;
}

// Same contract as MapObjectsOrComplete, for deeds that work on missions: on null the step has
// already completed.
GlobalMissionsHandler* MissionsOrComplete(Step& step) {
    if (auto* missions = NarrativeEnvironment::Current().GetMissions()) return missions;
    Platform::Console::LogWarning("Narrative " + step.Name() + ": there are no missions; the step completes.");
    step.Complete();
    return nullptr;
}

/// Kinds that run one deed in their Start and (mostly) complete at once.
class DeedStep final : public Step {
public:
    using Deed = std::function<void(DeedStep&)>;
    DeedStep(const NarrativeActionStepSettings* settings, NarrativeActionStepDataPtr data, Deed deed)
        : Step(settings, std::move(data)), _deed(std::move(deed)) {}

    void Start() override {
        // The base Start has to run first because it turns input off. A deed may complete the step
        // synchronously, which turns input on again; in the other order the player would be left
        // without input.
        Step::Start();
        _deed(*this);
    }
    using Step::CompleteCallback;
    using Step::MapOrComplete;
    using Step::RecordOf;
    using Step::Run;
    using Step::Weak;

private:
    Deed _deed;
};

/// A flag that a callback sets and a wait reads; shared by both.
using Flag = std::shared_ptr<bool>;
Flag NewFlag() { return std::make_shared<bool>(false); }
// The lambda owns a share of the flag and knows nothing of the step, so a late call still writes
// to a live bool.
std::function<void()> Setter(const Flag& flag) {
    return [flag] { *flag = true; };
}
std::function<bool()> IsSet(const Flag& flag) {
    return [flag] { return *flag; };
}

void MainCharacterArrival(DeedStep& step) {
    auto* map = step.MapOrComplete();
    if (!map) return;
    map->HideAllHouseUIViews();
    step.Complete();
}

void MapObjectPinClick(DeedStep& step) {
    // There is no else branch because MapOrComplete has already completed the step when it returns
    // null.
    if (auto* map = step.MapOrComplete()) map->ShowMapObjectPinClickTutorial(step.Settings().StepObjectId, step.CompleteCallback());
}

void ShowHudElements(DeedStep& step) {
    auto* map = step.MapOrComplete();
    if (!map) return;
    // This link is optional; the completion hangs on the buttons panel's callback alone.
    if (auto& show = NarrativeEnvironment::Current().ShowProgressContainer) show({});
    map->ShowButtonsPanel(step.CompleteCallback());
}

void UnlockMapObject(DeedStep& step) {
    auto* objects = MapObjectsOrComplete(step);
    if (!objects) return;
    const auto& id = step.Settings().StepObjectId;
    // No map screen is needed here: the deed touches only the model, unlocking first and then
    // syncing the object's deferred state change.
    objects->TryUnlockObject(id);
    objects->SyncDeferredStateChangedObject(id, false);
    step.Complete();
}

/// The step as its waits and the map's callbacks hold it.
using WeakStep = std::weak_ptr<DeedStep>;
// shared_from_this needs a shared_ptr owner, which CreateStep provides through make_shared;
// without one it throws std::bad_weak_ptr.
WeakStep WeakOf(DeedStep& step) { return std::static_pointer_cast<DeedStep>(step.shared_from_this()); }
/// Runs `deed` on the step while it lives.
template <class F>
std::function<void()> While(const WeakStep& weak, F deed) {
    return [weak, deed = std::move(deed)]() mutable {
        // The lock keeps the step alive for the whole deed, even if the deed completes it and the
        // action lets go of it meanwhile.
        if (auto step = weak.lock()) deed(*step);
    };
}
std::function<void()> Completing(const WeakStep& weak) {
    return While(weak, [](DeedStep& step) { step.Complete(); });
}
/// The shown map, or the step completes (logged) and null.
INarrativeMap* MapOf(DeedStep& step) { return step.MapOrComplete(); }

// Shows the object's tutorial, waits for its callback to set the flag, then shows the popup's
// tutorial, whose callback completes the step.
void RenovateMapObjectTutorial(DeedStep& step) {
    // Checked now so that no routine starts without a map; the later stages ask again because the
    // screen may close during a wait.
    if (!MapOf(step)) return;
    auto tapped = NewFlag();
    const auto weak = WeakOf(step);
    const auto id = step.Settings().StepObjectId;
    step.Run(NarrativeRoutine()
                 .Wait(0.5)
                 .Do(While(weak, [id, tapped](DeedStep& self) {
                     if (auto* map = MapOf(self)) map->ShowRenovateMapObjectTutorial(id, Setter(tapped));
                 }))
                 .WaitUntil(IsSet(tapped))
                 .Wait(0.5)
                 .Do(While(weak, [weak](DeedStep& self) {
                     if (auto* map = MapOf(self)) map->ShowRenovatePopupTutorial(Completing(weak));
                 })));
}

// The record makes the unlock happen once: a step resumed with IsMissionUnlocked set only
// completes. The flag is set after the unlock, so a return for lack of missions leaves it unset.
void UnlockMission(DeedStep& step) {
    auto& record = step.RecordOf<NarrativeActionUnlockMissionStepStepData>();
    if (!record.IsMissionUnlocked) {
        auto* missions = MissionsOrComplete(step);
        if (!missions) return;
        missions->TryUnlockMission({});
        missions->SyncUnlockedMissions();
        record.IsMissionUnlocked = true;
    }
    step.Complete();
}

// A step that has gone counts as purchased, so that a wait on this condition can end instead of
// polling for ever.
bool IsHousePurchased(const WeakStep& weak) {
    auto step = weak.lock();
    return !step || step->RecordOf<NarrativeActionPurchaseHouseStepData>().IsHousePurchased;
}

void PurchaseHouse(DeedStep& step) {
    auto& record = step.RecordOf<NarrativeActionPurchaseHouseStepData>();
    if (record.IsHousePurchased) return step.Complete();
    auto* objects = MapObjectsOrComplete(step);
    // The short circuit matters: with no map model the step has already completed, and calling
    // MapOf as well could complete it a second time.
    if (!objects || !MapOf(step)) return;
    const auto id = step.Settings().StepObjectId;
    auto& environment = NarrativeEnvironment::Current();
    const auto* price = objects->GetObjectPriceDescriptor(id);
    auto* save = environment.GetSave();
    // Only the first price entry is topped up, and only to the exact amount. With a price of 100
    // and 30 held, 70 is added; with 100 or more held nothing changes. A missing or empty price,
    // or no save, skips the gift.
    if (price && !price->price.empty() && save) {
        const auto& first = price->price.front();
        const auto held = save->GetCurrency(first.currency);
        if (held < first.value) {
            const auto balance = save->ChangeCurrency(first.currency, first.value - held, "purchase_house_tutorial");
            if (environment.ShowCounter) environment.ShowCounter(first.currency, balance);
            record.IsAchievedKeysForPurchase = true;
        }
    }
    const auto weak = WeakOf(step);
    step.Run(NarrativeRoutine()
                 .Do(While(weak, [id, weak](DeedStep& self) {
                     if (auto* map = MapOf(self))
                         map->ShowUnlockHouseTutorial(id, While(weak, [](DeedStep& alive) {
                                                          // Fetches the record through the live step, since a
                                                          // captured reference to it could dangle. The flag
                                                          // goes into the record and not into a local Flag, so
                                                          // a step resumed after the purchase completes at
                                                          // once.
                                                          alive.RecordOf<NarrativeActionPurchaseHouseStepData>().IsHousePurchased = true;
                                                      }));
                 }))
                 .WaitUntil([weak] { return IsHousePurchased(weak); })
                 .Wait(0.3)
                 .Do(Completing(weak)));
}

// Both the model and the map are checked before anything changes; the deferred state is then
// synced ahead of the preview, whose callback completes the step.
void PreviewPurchasedHouse(DeedStep& step) {
    auto* objects = MapObjectsOrComplete(step);
    if (!objects) return;
    auto* map = MapOf(step);
    if (!map) return;
    objects->SyncDeferredStateChangedObject(step.Settings().StepObjectId, false);
    map->PreviewUnlockedHouse(step.Settings().StepObjectId, Completing(WeakOf(step)));
}

// Like IsHousePurchased, true for a step that has gone, so that the wait can end.
bool IsTutorialShown(const WeakStep& weak) {
    auto step = weak.lock();
    return !step || step->RecordOf<NarrativeActionPurchaseHouseTutorialStepData>().IsTutorialShown;
}

// Runs in three stages: the info popup, the renovation tutorial, then a wait until a level exists.
// Only the first is recorded, so a resumed step skips the popup and starts from the renovation
// tutorial.
void PurchaseHouseTutorial(DeedStep& step) {
    if (!MapOf(step)) return;
    const auto weak = WeakOf(step);
    const auto id = step.Settings().StepObjectId;
    auto picked = NewFlag();
    step.Run(NarrativeRoutine()
                 .Do(While(weak, [weak](DeedStep& self) {
                     if (self.RecordOf<NarrativeActionPurchaseHouseTutorialStepData>().IsTutorialShown) return;
                     // Start has turned all input off, so the popup's first callback turns UI
                     // input on; the second turns it off again before its flag lets the routine go
                     // on.
                     if (auto* map = MapOf(self))
                         map->OpenPurchaseHouseInfoPopup([] { InputsHelper::SetInputsEnabled(InputType::UI, true); },
                                                         While(weak, [](DeedStep& alive) {
                                                             InputsHelper::SetInputsEnabled(InputType::UI, false);
                                                             alive.RecordOf<NarrativeActionPurchaseHouseTutorialStepData>().IsTutorialShown = true;
                                                         }));
                 }))
                 .WaitUntil([weak] { return IsTutorialShown(weak); })
                 .Do(While(weak, [id, picked](DeedStep& self) {
                     auto* map = MapOf(self);
                     if (!map) return;
                     map->ShowRenovationHouseTutorial(id, Setter(picked));
                     Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("330_open_house");
                 }))
                 .WaitUntil(IsSet(picked))
                 .WaitUntil([] {
                     // An unset LevelExists link reads as no level yet. It is looked up at every
                     // poll, so a link set later is noticed.
                     auto& exists = NarrativeEnvironment::Current().LevelExists;
                     return exists && exists();
                 })
                 .Do(Completing(weak)));
}

/// Some entry of the price is more than the player holds.
bool CannotPay(const ProductPriceDescriptor* price) {
    // A missing or empty price counts as payable, while a missing save makes a price with entries
    // unpayable. Holding 60 and 4 against entries of 50 and 10 passes the first entry and fails
    // the second, so the result is true.
    auto* save = NarrativeEnvironment::Current().GetSave();
    if (!price) return false;
    for (const auto& entry : price->price)
        if (!save || save->GetCurrency(entry.currency) < entry.value) return true;
    return false;
}

void ExpandMapTutorial(DeedStep& step) {
    auto* objects = MapObjectsOrComplete(step);
    if (!objects) return;
    const auto id = step.Settings().StepObjectId;
    // An object already completed, or one whose price the player cannot meet, gets no tutorial;
    // the step completes before a map is even asked for.
    if (objects->IsObjectCompleted(id) || CannotPay(objects->GetObjectPriceDescriptor(id))) return step.Complete();
    if (!MapOf(step)) return;
    const auto weak = WeakOf(step);
    auto tapped = NewFlag();
    step.Run(NarrativeRoutine()
                 .Do(While(weak, [id, tapped](DeedStep& self) {
                     auto* map = MapOf(self);
                     if (!map) return;
                     // Without the model only the sync is skipped; without the map the stage ends
                     // and the step completes.
                     if (auto* model = NarrativeEnvironment::Current().GetMapObjects()) model->SyncDeferredStateChangedObject(id, false);
                     map->ShowUnlockMapPartTutorial(id, Setter(tapped));
                 }))
                 .WaitUntil(IsSet(tapped))
                 .Wait(0.5)
                 .Do(While(weak, [weak](DeedStep& self) {
                     if (auto* map = MapOf(self)) map->ShowExpansionPopupTutorial(Completing(weak));
                 })));
}

void ReconstructMapObject(DeedStep& step) {
    if (!MapObjectsOrComplete(step) || !MapOf(step)) return;
    const auto weak = WeakOf(step);
    const auto id = step.Settings().StepObjectId;
    auto focused = NewFlag();
    step.Run(NarrativeRoutine()
                 .Do(While(weak, [id, focused](DeedStep& self) {
                     if (auto* map = MapOf(self)) map->FocusOn(id, Setter(focused));
                 }))
                 .WaitUntil(IsSet(focused))
                 .Do([id] {
                     // This stage needs only the id, so it is not bound to the step. The model is
                     // fetched anew because the one checked at the start may have gone.
                     if (auto* model = NarrativeEnvironment::Current().GetMapObjects()) model->TryReconstructObject(id, true, false);
                 })
                 .Wait(0.5)
                 .Do(Completing(weak)));
}

void AnimatedUnlockMapObject(DeedStep& step) {
    auto* objects = MapObjectsOrComplete(step);
    if (!objects) return;
    const auto id = step.Settings().StepObjectId;
    // Nothing is left to animate in either state, so a step run again after its unlock ends here.
    if (objects->IsObjectUnlocked(id) || objects->IsObjectCompleted(id)) return step.Complete();
    if (!MapOf(step)) return;
    const auto weak = WeakOf(step);
    auto focused = NewFlag();
    step.Run(NarrativeRoutine()
                 .Wait(0.3)
                 .Do(While(weak, [id, focused](DeedStep& self) {
                     auto* model = NarrativeEnvironment::Current().GetMapObjects();
                     auto* map = MapOf(self);
                     if (!map) return;
                     // Unlocking here and syncing only after the focus callback keeps the object's
                     // deferred change back until the map has focused on it.
                     if (model) model->TryUnlockObject(id);
                     map->FocusOn(id, Setter(focused));
                 }))
                 .WaitUntil(IsSet(focused))
                 .Do([id] {
                     if (auto* model = NarrativeEnvironment::Current().GetMapObjects()) model->SyncDeferredStateChangedObject(id, false);
                 })
                 .Wait(0.3)
                 .Do(Completing(weak)));
}

void StartLevel(DeedStep& step) {
    const auto weak = WeakOf(step);
    const auto id = step.Settings().StepObjectId;
    step.Run(NarrativeRoutine()
                 .Wait(0.2)
                 .Do(While(weak, [id](DeedStep& self) {
                     auto& environment = NarrativeEnvironment::Current();
                     auto* missions = environment.GetMissions();
                     // The mission is looked up after the delay, not when the step starts. No
                     // missions, no active mission on the object and an unset StartMission link
                     // end alike: logged and completed, with no level started.
                     const auto* mission = missions ? missions->GetMapObjectActiveMission(id) : nullptr;
                     if (!mission || !environment.StartMission) {
                         Platform::Console::LogWarning("Narrative " + self.Name() + ": the map object has no current mission; the step completes.");
                         return self.Complete();
                     }
                     Platform::Console::Log("Narrative " + self.Name() + ": starting the level of the map object's mission.");
                     environment.StartMission(*mission);
                 }))
                 .Wait(0.5)
                 .Do(Completing(weak)));
}

void HideHudElements(DeedStep& step) {
    auto* map = MapOf(step);
    if (!map) return;
    if (auto& prepare = NarrativeEnvironment::Current().PrepareProgressContainerForTutorial) prepare();
    map->PrepareRightPanelForTutorial();
    map->PrepareButtonsPanelForTutorial();
    step.Complete();
}

void PlayButtonTutorial(DeedStep& step) {
    auto* map = MapOf(step);
    if (!map) return;
    // One mission unlock is tried only when no mission is active, so running the step again with
    // an active mission adds none. Without missions the tutorial is still shown.
    if (auto* missions = NarrativeEnvironment::Current().GetMissions(); missions && missions->GetMapActiveMissions().empty()) {
        missions->TryUnlockMission({});
        missions->SyncUnlockedMissions();
    }
    map->ShowPlayButtonTutorial(Completing(WeakOf(step)));
}

// Two tables keyed by kind; a kind may be in one, both or neither. RecyclingTutorial has only a
// record here, because CreateStep builds recycling steps before it searches the deeds.
struct Kinds {
    std::map<NarrativeActionStepType, DeedStep::Deed> steps;
    // The class made here must be the one the deed asks RecordOf for; with another class RecordOf
    // falls back to a private record and the progress stays out of the action's data.
    std::map<NarrativeActionStepType, std::function<NarrativeActionStepDataPtr()>> records;
};

const Kinds& AllKinds() {
    using T = NarrativeActionStepType;
    // Built on the first call and shared from then on. A new deed needs an entry here, or
    // CreateStep returns null for its kind.
    static const Kinds kinds = {
        {{T::MainCharacterArrival, MainCharacterArrival},
         {T::MapObjectPinClick, MapObjectPinClick},
         {T::ShowHUDElements, ShowHudElements},
         {T::UnlockMapObject, UnlockMapObject},
         {T::RenovateMapObjectTutorial, RenovateMapObjectTutorial},
         {T::UnlockMission, UnlockMission},
         {T::PurchaseHouse, PurchaseHouse},
         {T::PreviewPurchasedHouse, PreviewPurchasedHouse},
         {T::PurchaseHouseTutorial, PurchaseHouseTutorial},
         {T::ExpandMapTutorial, ExpandMapTutorial},
         {T::ReconstructMapObject, ReconstructMapObject},
         {T::AnimatedUnlockMapObject, AnimatedUnlockMapObject},
         {T::StartLevel, StartLevel},
         {T::HideHUDElements, HideHudElements},
         {T::PlayButtonTutorial, PlayButtonTutorial}},
        {{T::RecyclingTutorial, [] { return std::make_shared<NarrativeActionRecyclingTutorialStepData>(); }},
         {T::UnlockMission, [] { return std::make_shared<NarrativeActionUnlockMissionStepStepData>(); }},
         {T::PurchaseHouse, [] { return std::make_shared<NarrativeActionPurchaseHouseStepData>(); }},
         {T::PurchaseHouseTutorial, [] { return std::make_shared<NarrativeActionPurchaseHouseTutorialStepData>(); }}}};
    return kinds;
}

}  // namespace

NarrativeActionStepPtr NarrativeActionStepsFactory::CreateStep(const NarrativeActionStepSettings& stepSettings,
                                                               NarrativeActionStepDataPtr stepData) {
    // Dialog and recycling kinds have their own classes and must be taken out before the table is
    // searched. The base step holds its settings by value, so a pointer to the argument is enough.
    if (stepSettings.StepType == NarrativeActionStepType::Dialog)
        return std::make_shared<NarrativeActionDialogsStep>(&stepSettings, std::move(stepData));
    if (RecyclingTutorialStep::IsRecyclingKind(stepSettings.StepType))
        return std::make_shared<RecyclingTutorialStep>(&stepSettings, std::move(stepData));
    const auto& steps = AllKinds().steps;
    auto kind = steps.find(stepSettings.StepType);
    if (kind == steps.end()) return nullptr;
    return std::make_shared<DeedStep>(&stepSettings, std::move(stepData), kind->second);
}

NarrativeActionStepDataPtr NarrativeActionStepsFactory::CreateStepData(NarrativeActionStepType stepType) {
    const auto& records = AllKinds().records;
    auto kind = records.find(stepType);
    // Each call makes a fresh record, and a kind without a record class still gets a base one, so
    // the result is not null.
    return kind == records.end() ? std::make_shared<NarrativeActionStepData>() : kind->second();
}

}  // namespace Game
