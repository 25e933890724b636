/*
 * Proposes an event house's pass screen and bundle offers once on Awake, then tries the offers
 * again whenever a supported event changes state. Two memories stop repeats: this component's set
 * of offer ids, and a flag in the event's own record that also holds for other components.
 */
#include "events/GameEventProposalsController.h"

#include <algorithm>

#include "events/GameEventsController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Game {

void GameEventProposalsController::Awake() {
    auto* events = GameEventsController::Current();
    if (!events) return;
    auto& scene = GetGameObject().GetScene();
    const auto passEvent = events->GetActiveEventIdForLevelScene(scene.Name());
    // Comes before the scene lookup, so a scene that lists no events for offers still gets its
    // pass screen.
    if (!passEvent.empty()) events->ProposeEventPassScreenIfNeeded(passEvent, &scene);
    const auto& byScene = events->EventIdsByScenes();
    const auto found = byScene.find(scene.Name());
    if (found == byScene.end()) return;
    _supportedEvents = found->second;
    for (const auto& id : _supportedEvents) TryProposeEventOffers(id);
    Platform::ObjectRef<GameEventProposalsController> self(this);
    _stateChanged = events->EventStateChanged().Subscribe([self](const GameEvent& record) {
        if (auto* me = self.Get(); me && me->_supportedEvents.contains(record.Id)) me->TryProposeEventOffers(record.Id);
    });
}

void GameEventProposalsController::TryProposeEventOffers(const std::string& eventId) {
    auto* events = GameEventsController::Current();
    if (!events || !events->IsEventActive(eventId)) return;
    const auto* store = events->GetEventStoreSettings(eventId);
    if (!store) return;
    const auto found = events->ActiveEventsById().find(eventId);
    if (found == events->ActiveEventsById().end() || !found->second) return;
    auto& record = *found->second;
    if (!record.StoreData) record.StoreData.emplace();
    auto& storeData = *record.StoreData;
    // The flag is read only for events that propose once a session; for the others the id set
    // below is the limit.
    if (store->oneTimeProposeBundleOffersBySession && storeData.IsStoreBundlesProposed) return;
    auto* actions = GameFlowLinks::Actions();
    for (const auto& offerId : store->proposedBundleOffers) {
        // insert tests and marks in one step, so an offer listed by two events of the scene is
        // added once.
        if (!_proposedOffers.insert(offerId).second) continue;
        if (std::ranges::find(storeData.PurchasedOffers, offerId) != storeData.PurchasedOffers.end()) continue;
        if (actions)
            actions->AddAction({.Name = "StoreBundleOfferAction",
                                .Locations = _locationType,
                                .Priority = static_cast<std::int32_t>(IngameActionPriority::Low),
                                .TargetId = offerId});
    }
    storeData.IsStoreBundlesProposed = true;
}

}  // namespace Game
