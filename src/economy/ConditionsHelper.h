#pragma once
// The registry of condition handlers: every condition of a list must match.
#include <map>
#include <memory>
#include <vector>

#include "economy/ConditionHandlers.h"
#include "state/Condition.h"

namespace Game {

/// One per process, filled and emptied with the game layer: Initialize before the feature
/// controllers, RegisterHandlers once they exist, Deinit at tear-down. Main thread.
class ConditionsHelper {
public:
    static ConditionsHelper& Instance();

    /// One new handler per type 1 to 11. ArgumentException on the first type already present.
    void Initialize();
    void RegisterHandlers();
    void UnregisterHandlers();
    /// UnregisterHandlers, then empties the registry.
    void Deinit();

    /// All match (an empty list does); stops at the first that does not.
    bool IsMatchConditions(const std::vector<Condition>& conditions);
    /// A type without a handler does not match.
    bool IsMatchCondition(const Condition& condition);
    /// Subscribes the callback to the handler of each condition's type, once per condition.
    void RegisterConditionsChangeCallback(const std::vector<Condition>& conditions, const void* key, const std::function<void()>& callback);
    /// Removes one subscription of `key` per condition.
    void UnregisterConditionsChangeCallback(const std::vector<Condition>& conditions, const void* key);

    /// The handler of a type, or null.
    ConditionHandler* GetHandler(ConditionType type) const;
    std::size_t HandlerCount() const { return _handlers.size(); }

private:
    std::map<ConditionType, std::unique_ptr<ConditionHandler>> _handlers;
};

}  // namespace Game
