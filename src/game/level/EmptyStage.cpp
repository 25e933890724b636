/*
 * Completes a stage on request, from the HUD button or the developer console. Both go through
 * CompleteNow, which acts once while the stage runs.
 */
#include "game/level/EmptyStage.h"

#include "game/level/Level.h"
#include "game/level/LevelUI.h"

namespace Game {

void EmptyStage::CompleteNow() {
    if (!_running || _completed || !GetLevel()) return;
    // Set before the level is called, so a nested call returns at once and the stage's progress
    // already reads 1.
    _completed = true;
    GetLevel()->UpdateLevelProgress(1.0f, true);
    GetLevel()->CompleteStage(*this);
}

void EmptyStage::OnRunStage() {
    _running = true;
    auto* hud = GetLevel() ? GetLevel()->Hud() : nullptr;
    if (!hud) return;
    Platform::ObjectRef<EmptyStage> self(this);
    hud->ShowCompleteButton([self] {
        if (self) self->CompleteNow();
    });
}

void EmptyStage::ForDebugConsole_TryToAutoComplete(const std::string& /*key*/, bool /*almostComplete*/) { CompleteNow(); }

}  // namespace Game
