#pragma once
// The handlers that evaluate unlock conditions, one kind per condition type. Each is stateless
// apart from its state-changed subscribers; the subsystems they read come through EconomyLinks
// and count as empty when absent. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Event.h"
#include "state/Condition.h"

namespace Game {

class ConditionHandler {
public:
    virtual ~ConditionHandler() = default;

    /// Whether the handler's test gives the condition's isMatch.
    virtual bool IsMatch(const Condition& condition) = 0;
    /// Starts listening to the handler's event source (none by default).
    virtual void Register() {}
    virtual void Unregister() {}

    Platform::Event<>& StateChanged() { return _stateChanged; }
    /// Subscribes `callback` to StateChanged under `key` (a key may subscribe several times).
    void Subscribe(const void* key, std::function<void()> callback);
    /// Removes one subscription of `key`; nothing when it has none.
    void Unsubscribe(const void* key);

protected:
    void RaiseStateChanged() { _stateChanged.Raise(); }
    /// A counting test: `count op value`; a condition without a value is logged and does not match.
    static bool MatchCount(const Condition& condition, std::int32_t count);
    /// An identity test against the condition's id (an absent id is the empty one).
    static bool MatchFlag(const Condition& condition, bool test) { return test == condition.isMatch; }

private:
    Platform::Event<> _stateChanged;
    std::multimap<const void*, Platform::Subscription> _subscriptions;
};

/// The map missions handler's completed missions; raises StateChanged on every completed mission.
class CompletedMissionsHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
    void Register() override;
    void Unregister() override;

private:
    Platform::Subscription _listener;
};

class CompletedNarrativeActionHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class CompletedRecyclingOrdersHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class ReadyToClaimRecyclingOrdersHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class CompletedPredefinedRecyclingOrdersHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class UnlockedRecyclingObjectsHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class MapObjectPurchasedHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

/// Tests that no energy tutorial is due.
class EnergyTutorialWaitingHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class ActivePredefinedRecyclingOrdersHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

class SessionCompletedNarrativeActionHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

/// Tests that design contests are not due to be shown.
class LiveOpsIsNotAvailableHandler final : public ConditionHandler {
public:
    bool IsMatch(const Condition& condition) override;
};

}  // namespace Game
