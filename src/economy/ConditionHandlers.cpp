/*
 * Answers whether game conditions hold, one handler for each kind. A handler fetches its game
 * system from EconomyLinks at every check, reduces it to a count or a flag, and passes that to
 * MatchCount or MatchFlag with the condition. A system that is absent counts as zero or as "not
 * done" instead of failing. Completed missions are also listened to, between Register and
 * Unregister, so that subscribers hear of a change.
 */
#include "economy/ConditionHandlers.h"

#include "economy/EconomyLinks.h"
#include "platform/core/Console.h"

namespace Game {

namespace {

const std::string& IdOf(const Condition& condition) {
    // Static because a reference is returned: a local string would be gone by the time the caller
    // reads it.
    static const std::string empty;
    return condition.id ? *condition.id : empty;
}

// Without a recycling system the count is 0, which is still compared and can therefore match.
std::int32_t RecyclingCount(const std::function<std::int32_t(IRecycling&)>& count) {
    auto* recycling = EconomyLinks::Recycling();
    return recycling ? count(*recycling) : 0;
}

}  // namespace

void ConditionHandler::Subscribe(const void* key, std::function<void()> callback) {
    _subscriptions.emplace(key, _stateChanged.Subscribe(std::move(callback)));
}

// A key that has no subscription is ignored.
void ConditionHandler::Unsubscribe(const void* key) {
    auto found = _subscriptions.find(key);
    if (found == _subscriptions.end()) return;
    _subscriptions.erase(found);
}

bool ConditionHandler::MatchCount(const Condition& condition, std::int32_t count) {
    if (!condition.value) {
        Platform::Console::LogError("The condition " + std::to_string(static_cast<std::int32_t>(condition.conditionType)) +
                                    " has no value to compare with; it does not match.");
        // Returned whatever isMatch says, so a negated condition without a value does not match
        // either.
        return false;
    }
    // isMatch false turns the test round: if the value rejects a count of 3, false == false makes
    // the condition match. The cast to float is exact for counts up to 16,777,216.
    return condition.value->IsMatch(static_cast<float>(count)) == condition.isMatch;
}

bool CompletedMissionsHandler::IsMatch(const Condition& condition) {
    return MatchCount(condition, EconomyLinks::CompletedMissionsCount());
}

void CompletedMissionsHandler::Register() {
    // The callback captures this, so the subscription must end before the handler does. With no
    // missions system at this moment nothing is subscribed, and a later one is not picked up until
    // Register runs again.
    if (auto* missions = EconomyLinks::Missions()) _listener = missions->MissionCompleted().Subscribe([this] { RaiseStateChanged(); });
}

void CompletedMissionsHandler::Unregister() {
    // The subscription does nothing once the missions handler is gone.
    _listener.Reset();
}

bool CompletedNarrativeActionHandler::IsMatch(const Condition& condition) {
    auto* narrative = EconomyLinks::Narrative();
    return MatchFlag(condition, narrative && narrative->IsNarrativeActionCompleted(IdOf(condition)));
}

bool CompletedRecyclingOrdersHandler::IsMatch(const Condition& condition) {
    return MatchCount(condition, RecyclingCount([](IRecycling& r) { return r.CompletedOrdersCount(); }));
}

bool ReadyToClaimRecyclingOrdersHandler::IsMatch(const Condition& condition) {
    return MatchCount(condition, RecyclingCount([](IRecycling& r) { return r.GetRecyclingObjectsCount(RecyclingObjectState::ReadyToClaim); }));
}

bool CompletedPredefinedRecyclingOrdersHandler::IsMatch(const Condition& condition) {
    return MatchCount(condition, RecyclingCount([](IRecycling& r) { return r.CompletedPredefinedOrdersCount(); }));
}

bool UnlockedRecyclingObjectsHandler::IsMatch(const Condition& condition) {
    // Ignores its first argument, the Locked passed along below, and accepts any state but Locked,
    // so ReadyToClaim passes too.
    auto notLocked = [](RecyclingObjectState, RecyclingObjectState state) { return state != RecyclingObjectState::Locked; };
    return MatchCount(condition,
                      RecyclingCount([&](IRecycling& r) { return r.GetRecyclingObjectsCount(RecyclingObjectState::Locked, notLocked); }));
}

bool MapObjectPurchasedHandler::IsMatch(const Condition& condition) {
    auto* map = EconomyLinks::MapObjects();
    return MatchFlag(condition, map && map->IsObjectCompleted(IdOf(condition)));
}

bool EnergyTutorialWaitingHandler::IsMatch(const Condition& condition) {
    // Needed only as an argument of the call; the minutes are not used.
    std::int32_t minutes = 0;
    auto* flow = EconomyLinks::GameFlow();
    const bool due = flow && flow->IsEnergyTutorialEnabled(minutes);
    // Passes true when the tutorial is not due, which includes having no game flow at all.
    return MatchFlag(condition, !due);
}

bool ActivePredefinedRecyclingOrdersHandler::IsMatch(const Condition& condition) {
    return MatchCount(condition, RecyclingCount([](IRecycling& r) { return r.GetPredefinedRecyclingOrdersCount(); }));
}

bool SessionCompletedNarrativeActionHandler::IsMatch(const Condition& condition) {
    auto* narrative = EconomyLinks::Narrative();
    return MatchFlag(condition, narrative && narrative->IsNarrativeActionCompletedInSession(IdOf(condition)));
}

bool LiveOpsIsNotAvailableHandler::IsMatch(const Condition& condition) {
    auto* liveOps = EconomyLinks::LiveOps();
    // The negation covers the whole test, so absent live ops count as not available.
    return MatchFlag(condition, !(liveOps && liveOps->IsEnabledAndTimeToShow()));
}

}  // namespace Game
