/*
 * Keeps one owned handler per condition type and decides whether a list of conditions holds by
 * asking the handler of each condition in turn. Initialize fills the map, RegisterHandlers lets
 * the handlers start listening, and Deinit undoes both. Matching and subscribing share the
 * GetHandler lookup, so a type without a handler fails a match but is silently passed over when a
 * callback is registered or removed.
 */
#include "economy/ConditionsHelper.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Game {

ConditionsHelper& ConditionsHelper::Instance() {
    static ConditionsHelper instance;
    // Registered once, on the first call. The reset empties the map but keeps the object, so a
    // reference to the instance stays valid while handler pointers taken from GetHandler do not.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { instance._handlers.clear(); });
    return instance;
}

void ConditionsHelper::Initialize() {
    auto add = [this](ConditionType type, std::unique_ptr<ConditionHandler> handler) {
        // An existing handler stays in place when its type is added again. A second Initialize
        // without a Deinit between them therefore throws at CompletedMissions, the first type
        // added.
        if (!_handlers.try_emplace(type, std::move(handler)).second)
            throw Platform::DuplicateKeyException(std::to_string(static_cast<std::int32_t>(type)));
    };
    add(ConditionType::CompletedMissions, std::make_unique<CompletedMissionsHandler>());
    add(ConditionType::CompletedNarrativeAction, std::make_unique<CompletedNarrativeActionHandler>());
    add(ConditionType::CompletedRecyclingOrders, std::make_unique<CompletedRecyclingOrdersHandler>());
    add(ConditionType::ReadyToClaimRecyclingOrders, std::make_unique<ReadyToClaimRecyclingOrdersHandler>());
    add(ConditionType::CompletedPredefinedRecyclingOrders, std::make_unique<CompletedPredefinedRecyclingOrdersHandler>());
    add(ConditionType::UnlockedRecyclingObjects, std::make_unique<UnlockedRecyclingObjectsHandler>());
    add(ConditionType::MapObjectPurchased, std::make_unique<MapObjectPurchasedHandler>());
    add(ConditionType::EnergyTutorialWaiting, std::make_unique<EnergyTutorialWaitingHandler>());
    add(ConditionType::ActivePredefinedRecyclingOrders, std::make_unique<ActivePredefinedRecyclingOrdersHandler>());
    add(ConditionType::SessionCompletedNarrativeAction, std::make_unique<SessionCompletedNarrativeActionHandler>());
    add(ConditionType::LiveOpsIsNotAvailable, std::make_unique<LiveOpsIsNotAvailableHandler>());
}

void ConditionsHelper::RegisterHandlers() {
    for (auto& [type, handler] : _handlers) handler->Register();
}

void ConditionsHelper::UnregisterHandlers() {
    for (auto& [type, handler] : _handlers) handler->Unregister();
}

void ConditionsHelper::Deinit() {
    // Must precede the clear, which destroys the handlers that have to stop listening.
    UnregisterHandlers();
    _handlers.clear();
}

bool ConditionsHelper::IsMatchConditions(const std::vector<Condition>& conditions) {
    for (const auto& condition : conditions)
        if (!IsMatchCondition(condition)) return false;
    return true;
}

bool ConditionsHelper::IsMatchCondition(const Condition& condition) {
    auto* handler = GetHandler(condition.conditionType);
    return handler && handler->IsMatch(condition);
}

void ConditionsHelper::RegisterConditionsChangeCallback(const std::vector<Condition>& conditions, const void* key,
                                                        const std::function<void()>& callback) {
    // Two conditions of one type give the same handler two subscriptions under this key, so
    // removal needs a list with the same types to take both away.
    for (const auto& condition : conditions)
        if (auto* handler = GetHandler(condition.conditionType)) handler->Subscribe(key, callback);
}

void ConditionsHelper::UnregisterConditionsChangeCallback(const std::vector<Condition>& conditions, const void* key) {
    for (const auto& condition : conditions)
        if (auto* handler = GetHandler(condition.conditionType)) handler->Unsubscribe(key);
}

ConditionHandler* ConditionsHelper::GetHandler(ConditionType type) const {
    auto found = _handlers.find(type);
    return found == _handlers.end() ? nullptr : found->second.get();
}

}  // namespace Game
