/*
 * Drives each in-level step from its per-frame Update: a wiring check first, then a wait for
 * overlay and level, then the step's own condition, then Show once and UpdateVisibleTutorial on
 * every later frame. Delayed and late callbacks go through WhileAlive, which tests a shared flag
 * that OnDestroy lowers.
 */
#include "narrative/tutorials/AbstractTutorial.h"

#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "narrative/TutorialController.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Game {

TutorialController* AbstractTutorial::Overlay() { return dynamic_cast<TutorialController*>(GameFlowLinks::Tutorials()); }

Level* AbstractTutorial::RunningLevel() { return Level::Current(); }

double AbstractTutorial::GameTime() { return Platform::FrameLoop::Instance().Time(); }

void AbstractTutorial::HideAllHints() {
    if (auto* overlay = GameFlowLinks::Tutorials()) overlay->HideAll();
}

void AbstractTutorial::Update() {
    if (!_referencesChecked) {
        _referencesChecked = true;
        // Checked once, on the first frame. One missing field is enough to deactivate the step,
        // but all of them are logged before that.
        const auto missing = MissingReferences();
        for (const auto& field : missing)
            Platform::Console::LogError("Tutorial step " + GetGameObject().Name() + ": " + field + " names no object of the level.");
        if (!missing.empty()) return GetGameObject().SetActive(false);
    }
    auto* overlay = GameFlowLinks::Tutorials();
    auto* level = RunningLevel();
    if (!overlay || !level) return;
    if (!overlay->GameCamera())
        if (auto* camera = level->GetRoomCamera()) overlay->SetGameCamera(camera->RealCamera());
    if (level->TimeSinceLevelStarted < 1.0f) return;
    if (_alreadyShown) return UpdateVisibleTutorial();
    if (!IsTimeToShow()) return;
    // Set before Show, so a Show that returns early is not repeated on the next frame.
    _alreadyShown = true;
    Show();
}

void AbstractTutorial::Hide() {
    HideAllHints();
    GetGameObject().SetActive(false);
}

void AbstractTutorial::ShowEmoji(Platform::Vector3 position) {
    if (auto* level = GetGameObject().GetComponentInParent<Level>(true)) level->ShowEmoji(position);
    else if (auto* running = RunningLevel()) running->ShowEmoji(position);
}

Platform::Tweening::Tween AbstractTutorial::Later(float seconds, std::function<void()> deed) {
    auto tween = Platform::Tweening::Tweens::DelayedCall(seconds, WhileAlive(std::move(deed)));
    // The target is what lets Kill(this) in OnDestroy find this delayed call.
    tween.SetTarget(this);
    return tween;
}

std::function<void()> AbstractTutorial::WhileAlive(std::function<void()> deed) {
    return [alive = std::weak_ptr<bool>(_alive), deed = std::move(deed)] {
        // Two tests: the lock fails once the step is freed, and the flag is false from OnDestroy
        // on, even if the object's memory still exists.
        if (auto living = alive.lock(); living && *living) deed();
    };
}

void AbstractTutorial::OnDestroy() {
    *_alive = false;
    _subscriptions.clear();
    Platform::Tweening::Tweens::Kill(this);
}

}  // namespace Game
