#include "screens/SettingsScreen.h"

namespace Game {

void SettingsScreen::Open(Mode mode) { Show(Input{mode}); }

void SettingsScreen::OnLoaded(const Input& parameters) {
    UIScreen::OnLoaded(parameters);
    _mode = parameters.Mode;
}

}  // namespace Game
