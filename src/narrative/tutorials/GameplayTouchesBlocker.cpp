/*
 * Keeps a process-wide list of active blockers and asks them in turn whether a touch falls on
 * their rectangle. A blocker enters the list on enable and leaves it on disable, destroy or
 * destruction, all through SetRegistered, whose flag makes repeated calls harmless.
 */
#include "narrative/tutorials/GameplayTouchesBlocker.h"

#include <algorithm>

#include "narrative/tutorials/SurfacePoints.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

std::vector<GameplayTouchesBlocker*>& Blockers() {
    static std::vector<GameplayTouchesBlocker*> blockers;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { blockers.clear(); });
    return blockers;
}

}  // namespace

// The list holds raw pointers, so a blocker must be out of it before its memory goes.
GameplayTouchesBlocker::~GameplayTouchesBlocker() { SetRegistered(false); }

void GameplayTouchesBlocker::SetRegistered(bool registered) {
    if (registered == _registered) return;
    _registered = registered;
    if (registered) GameplayTouchesBlockerSystem::AddBlocker(*this);
    else GameplayTouchesBlockerSystem::RemoveBlocker(*this);
}

void GameplayTouchesBlocker::Awake() {
    _button = GetComponent<Wendax::UI::WenButton>();
    _rect = GetComponent<Platform::RectTransform>();
}

void GameplayTouchesBlocker::OnEnable() {
    // Without a rectangle BlockTouch answers false, so the lookup runs here if it has found none
    // yet.
    if (!_rect) Awake();
    SetRegistered(true);
}

void GameplayTouchesBlocker::OnDisable() { SetRegistered(false); }
void GameplayTouchesBlocker::OnDestroy() { SetRegistered(false); }

bool GameplayTouchesBlocker::BlockTouch(Platform::Vector2 screenPos) const {
    if (!GetGameObject().ActiveInHierarchy()) return false;
    if (auto* button = _button.Get(); button && !button->IsInteractable()) return false;
    const auto* rect = _rect.Get();
    if (!rect) return false;
    if (!_canvas) _canvas = SurfacePoints::RootCanvasOf(*rect);
    auto* canvas = _canvas.Get();
    // A zero scale would divide by zero below. For a canvas at pixel (0, 0) with scale 2, a touch
    // at (200, 100) is tested as (100, 50).
    if (!canvas || canvas->ScaleFactor() == 0.0f) return false;
    // In the root canvas's units, as the UI raycaster tests its rectangles.
    return rect->RectInRoot().Contains((screenPos - canvas->PixelRect().Position()) / canvas->ScaleFactor());
}

void GameplayTouchesBlockerSystem::AddBlocker(GameplayTouchesBlocker& blocker) { Blockers().push_back(&blocker); }

void GameplayTouchesBlockerSystem::RemoveBlocker(const GameplayTouchesBlocker& blocker) {
    auto& blockers = Blockers();
    // The process reset may have emptied the list already; then nothing is found and nothing is
    // erased.
    if (auto it = std::find(blockers.begin(), blockers.end(), &blocker); it != blockers.end()) blockers.erase(it);
}

bool GameplayTouchesBlockerSystem::BlockTouch(Platform::Vector2 screenPos) {
    return std::any_of(Blockers().begin(), Blockers().end(), [&](const auto* blocker) { return blocker->BlockTouch(screenPos); });
}

std::size_t GameplayTouchesBlockerSystem::Count() { return Blockers().size(); }

}  // namespace Game
