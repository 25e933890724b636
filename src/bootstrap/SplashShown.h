#pragma once
// Whether a splash covers the screen, for what reads the screen as a player sees it.
#include "framework/host/WenAppSplash.h"
#include "game/GameHudManager.h"
#include "platform/scene/SceneManager.h"

namespace Game {

/// The start-up splash, or the transition splash of a scene change, covers the screen.
inline bool SplashShown() {
    if (Platform::SceneManager::FindFirstObjectByType<Wendax::WenAppSplash>()) return true;
    const auto* hud = GameHudManager::Instance();
    return hud && hud->TransitionSplashVisible();
}

}  // namespace Game
