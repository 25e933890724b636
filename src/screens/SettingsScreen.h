#pragma once
// The settings screen as the HUD opens it: on the map for the settings, in a level as the pause
// screen.
#include "game/HudNeighbours.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct SettingsScreenInput {
    SettingsScreenMode Mode = SettingsScreenMode::Settings;
};

/// Loaded as the scene "SettingsScreen". Main thread.
class SettingsScreen final : public Wendax::UIScreen<SettingsScreen, SettingsScreenInput, bool> {
public:
    using Mode = SettingsScreenMode;
    using Input = SettingsScreenInput;

    /// Shows the screen in the mode (the HUD's settings button).
    static void Open(Mode mode);

    Mode CurrentMode() const { return _mode; }

protected:
    void OnLoaded(const Input& parameters) override;

private:
    Mode _mode = Mode::Settings;
};

}  // namespace Game
