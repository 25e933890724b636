#pragma once
// What the economy asks of the game controller: the controllers it holds for the game layer and
// the screens it opens.
#include <cstdint>

namespace Game {

class EnergyController;
class ProgressController;
class IGameHud;

/// The game controller while the game layer exists. Main thread.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    virtual EnergyController* Energy() = 0;
    virtual ProgressController* Progress() = 0;
    virtual IGameHud* Hud() = 0;
    /// The result screen with only its progress stage.
    virtual void ShowLevelUpScreen() = 0;
    /// Whether the next energy tutorial is due; `unlimitedMinutes` gets its minutes (0 without a row).
    virtual bool IsEnergyTutorialEnabled(std::int32_t& unlimitedMinutes) = 0;
};

}  // namespace Game
