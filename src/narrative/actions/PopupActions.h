#pragma once
// The queue's actions that open a popup and complete when it closes: the ads information popup
// and the energy tutorial popup, on the map.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "narrative/actions/IngameAction.h"

namespace Game {

/// Opens the ads information popup for its progress level; the popup records the level as shown
/// when it closes. One at most waits in the queue.
class AdsInformationTutorialAction final : public IngameAction {
public:
    ~AdsInformationTutorialAction() override { *_alive = false; }
    explicit AdsInformationTutorialAction(std::int32_t level) : IngameAction(IngameLocationType::Map), _level(level) {}
    void Execute() override;
    bool Equals(const IngameAction& other) const override { return dynamic_cast<const AdsInformationTutorialAction*>(&other); }
    std::string Name() const override { return "AdsInformationTutorialAction"; }

private:
    std::int32_t _level;
    // The popup may outlive a queue that dropped the action.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Opens the energy tutorial popup granting its minutes of unlimited energy; then `completed`.
class EnergyTutorialAction final : public IngameAction {
public:
    EnergyTutorialAction(std::int32_t unlimitedMinutes, std::function<void()> completed);
    ~EnergyTutorialAction() override { *_alive = false; }
    void Execute() override;
    bool Equals(const IngameAction& other) const override { return dynamic_cast<const EnergyTutorialAction*>(&other); }
    std::string Name() const override { return "EnergyTutorialAction"; }

private:
    std::int32_t _unlimitedMinutes;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
