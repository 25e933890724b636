#include "game/level/EmptyStage.h"

#include "game/level/Level.h"

namespace Game {

void EmptyStage::CompleteNow() {
    if (!_running || _completed || !GetLevel()) return;
    _completed = true;
    GetLevel()->UpdateLevelProgress(1.0f, true);
    GetLevel()->CompleteStage(*this);
}

void EmptyStage::ForDebugConsole_TryToAutoComplete(const std::string& /*key*/, bool /*almostComplete*/) { CompleteNow(); }

}  // namespace Game
