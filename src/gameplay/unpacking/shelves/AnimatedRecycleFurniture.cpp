/*
 * Breaks a piece of old furniture apart step by step as the player taps it. OnLateClick limits the
 * rate, takes a step from GetNextRecycleStep and hands it to RemoveStep, which drops items, plays
 * the clip, hides the broken part, credits the step and saves. _currentStep is the shared progress
 * and advances when a step is taken, not when its clip ends. InitAfterGeneration has to run before
 * taps can arrive. Loading and replay show the same steps without going through RemoveStep.
 */
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "economy/FeedbacksLibrary.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/input/LateClickHandler.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"

namespace Game {

namespace {

/// Game time adds up frame steps in single precision: taps exactly the interval apart count twice.
constexpr double TapIntervalTolerance = 1e-4;

}  // namespace

// Click handlers and subscriptions are not copied: the subscribed callbacks capture this, so a
// clone needs its own InitAfterGeneration.
AnimatedRecycleFurniture::AnimatedRecycleFurniture(const AnimatedRecycleFurniture& other)
    : OldFurnitureBase(other), ISaveable(other), _steps(other._steps), _animationSpeed(other._animationSpeed) {}

std::unique_ptr<Platform::Component> AnimatedRecycleFurniture::Clone() const { return std::make_unique<AnimatedRecycleFurniture>(*this); }

// Copied steps still refer to the source's shelves, colliders and parts. Remapping points them at
// the clone's, so that breaking one piece does not take parts off the other.
void AnimatedRecycleFurniture::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& step : _steps) {
        remap.Remap(step.Shelf);
        remap.Remap(step.DisableCollider);
        remap.Remap(step.BrokenPart);
    }
}

void AnimatedRecycleFurniture::Awake() {
    // Each step plays on the layer with its own index, so clips of several steps can overlap; the
    // capacity is set before any clip is played.
    if (auto* player = AnimationPlayer()) player->SetLayerCapacity(AnimationLayersCapacity);
}

// --- queries ---

Platform::Animation* AnimatedRecycleFurniture::AnimationPlayer() const {
    if (!_animationPlayer) _animationPlayer = GetComponent<Platform::Animation>();
    return _animationPlayer.Get();
}

bool AnimatedRecycleFurniture::IsWallpaper() const {
    const auto* model = RedecorModel();
    static const std::string wallpapers = "Wallpapers";
    return Resource == Currency::Paper && model && Utils::SameString(&model->CategoryName(), &wallpapers);
}

Platform::Vector3 AnimatedRecycleFurniture::ModelCenter() const {
    if (auto* model = RedecorModel()) return model->Bounds().center;
    return GetTransform().Position();
}

// --- set-up and editing ---

void AnimatedRecycleFurniture::InitAfterGeneration() {
    _model = GetComponent<Game::RedecorModel>();
    // Both lists are emptied first, so a repeated call starts over instead of adding a second set
    // of handlers.
    _clickHandlers.clear();
    _clickSubscriptions.clear();
    for (auto* handler : GetGameObject().GetComponentsInChildren<LateClickHandler>(false)) {
        _clickHandlers.emplace_back(handler);
        _clickSubscriptions.push_back(
            handler->LateClick.Subscribe([this](Platform::Vector2 screenPos, Platform::Vector3 hitPoint) { OnLateClick(screenPos, hitPoint); }));
    }
}

void AnimatedRecycleFurniture::EnableEdit(bool enableEdit, bool /*showEditPin*/) { SetEnableTouches(enableEdit); }

void AnimatedRecycleFurniture::SetEnableTouches(bool enable) {
    for (auto& ref : _clickHandlers)
        if (auto* handler = ref.Get()) handler->EnableLateClick = enable;
    SetEnabled(enable);
}

void AnimatedRecycleFurniture::EnableRenders(bool enable) {
    for (auto* renderer : GetGameObject().GetComponentsInChildren<Platform::Renderer>(false)) renderer->SetEnabled(enable);
}

// --- breaking ---

void AnimatedRecycleFurniture::OnLateClick(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint) {
    const double now = Platform::FrameLoop::Instance().Time();
    // With an interval of 0.5, say, a tap 0.49995 after the last one still counts. A rejected tap
    // does not move _lastClickTime, so fast tapping goes on breaking steps at the interval's pace.
    if (now - _lastClickTime < MinTapInterval - TapIntervalTolerance) return;
    _lastClickTime = now;
    const BreakStep* step = GetNextRecycleStep();
    if (!step) return;
    PlayHit(hitPoint);
    RemoveStep(step);
}

const AnimatedRecycleFurniture::BreakStep* AnimatedRecycleFurniture::GetNextRecycleStep() {
    if (IsCompleted()) return nullptr;
    // The post-increment returns the current step and counts it at once: the first call returns
    // _steps[0] and leaves _currentStep at 1. A caller must therefore pass the step on to
    // RemoveStep, or it is counted without being carried out.
    return &_steps[static_cast<std::size_t>(_currentStep++)];
}

void AnimatedRecycleFurniture::RemoveStep(const BreakStep* step) {
    if (!step) return;
    if (auto* shelf = step->Shelf.Get()) MakePhysicsStuff(shelf->GetGameObject());
    if (auto* collider = step->DisableCollider.Get()) collider->SetEnabled(false);
    // The step in hand is already counted, so this is true while the last step is being removed.
    const bool completed = IsCompleted();
    if (completed) MakePhysicsStuff(GetGameObject());
    PlayUnpackingFeedback(&FeedbacksLibrary::RemoveFurniture);
    const float clipDuration = ClipDuration(*step);
    // GetNextRecycleStep has moved _currentStep on, so minus 1 gives this step's own index: layer
    // 0 for the first. Loading and replay use the same layers.
    if (step->Animation)
        if (auto* player = AnimationPlayer()) player->Play(*step->Animation, _currentStep - 1, _animationSpeed);
    HideAfter(step->BrokenPart.Get(), clipDuration);
    if (completed) {
        // The whole piece stays active until the last clip has played; the completion event below
        // does not wait for that.
        HideAfter(&GetGameObject(), clipDuration);
        RaiseOnCompleted();
    }
    CreditStep(GetTransform().Position(), ModelCenter());
    RaiseGoodUserActionEvent();
    RaiseOnProgressChangedEvent();
    OnRecyclingStepStarted().Raise(*this);
    // Saving after each step lets a reload resume from the last broken one, even if its clip was
    // still playing.
    SaveToSaveData();
}

float AnimatedRecycleFurniture::ClipDuration(const BreakStep& step) const {
    return step.Animation ? Platform::Animation::Duration(*step.Animation, _animationSpeed) : 0.0f;
}

void AnimatedRecycleFurniture::HideAfter(Platform::GameObject* object, float seconds) {
    if (!object) return;
    // A step without a clip has duration 0, so its part disappears within this call and no timer
    // is started.
    if (seconds <= 0.0f) {
        object->SetActive(false);
        return;
    }
    // The object may be destroyed before the delay is over, so a reference is kept and tested
    // instead of a raw pointer.
    Utils::DelayedCall(seconds, [ref = Platform::ObjectRef<Platform::GameObject>(object)] {
        if (auto* alive = ref.Get()) alive->SetActive(false);
    });
}

void AnimatedRecycleFurniture::MakePhysicsStuff(Platform::GameObject& t) {
    // When DropItems returns false the colliders stay as they are.
    if (!DropItems(t)) return;
    for (auto* collider : t.GetComponentsInChildren<Platform::Collider>(false)) collider->SetEnabled(false);
}

// Each pass takes one step, so the loop ends. It bypasses OnLateClick, so neither the tap interval
// nor the hit effect applies, and all remaining clips start together on their own layers.
void AnimatedRecycleFurniture::AutoComplete(Platform::KeyCode /*key*/) {
    while (!IsCompleted()) RemoveStep(GetNextRecycleStep());
}

// --- hint ---

void AnimatedRecycleFurniture::ShowHint(bool autohint) {
    if (IsCompleted() || IsHintShown()) return;
    ShowHintAt(ModelCenter(), autohint);
}

// --- replay ---

void AnimatedRecycleFurniture::PrepareForReplay() {
    // A completed piece was switched off as a whole and its parts one by one, so both have to be
    // switched on again.
    GetGameObject().SetActive(true);
    for (auto& step : _steps)
        if (auto* part = step.BrokenPart.Get()) part->SetActive(true);
    auto* player = AnimationPlayer();
    if (!player) return;
    // Speed 0 at time 0 holds each clip on its first frame, so the piece looks whole until Replay
    // plays the same layers at normal speed.
    for (std::size_t i = 0; i < _steps.size(); ++i)
        if (_steps[i].Animation)
            if (auto* layer = player->Play(*_steps[i].Animation, static_cast<int>(i), 0.0f)) layer->SetTime(0.0f);
}

// The returned function does its work on the first call and gives true, then false on later calls.
// It may outlive the piece, so it holds a reference; if the piece is gone, the first call still
// gives true but changes nothing.
std::function<bool()> AnimatedRecycleFurniture::Replay() {
    Platform::ObjectRef<AnimatedRecycleFurniture> self(this);
    return [self, started = false]() mutable {
        if (started) return false;
        started = true;
        auto* piece = self.Get();
        if (!piece) return true;
        auto* player = piece->AnimationPlayer();
        // Every step breaks at once; the piece is gone when the longest clip has played, as after
        // its last step.
        float longest = 0.0f;
        for (std::size_t i = 0; i < piece->_steps.size(); ++i) {
            const auto& step = piece->_steps[i];
            if (player && step.Animation) player->Play(*step.Animation, static_cast<int>(i), piece->_animationSpeed);
            const float duration = piece->ClipDuration(step);
            HideAfter(step.BrokenPart.Get(), duration);
            // For clips of 0.5 and 1.2 seconds and a step without one, the parts hide after 0.5,
            // after 1.2 and at once, and the piece after 1.2.
            longest = std::max(longest, duration);
        }
        HideAfter(&piece->GetGameObject(), longest);
        return true;
    };
}

// --- the save ---

bool AnimatedRecycleFurniture::TryLoadFromSaveData() {
    // Without a loaded count the piece is left untouched; otherwise _currentStep tells the loop
    // below how many steps to show as broken.
    if (!LoadStepCount(*this, RecycleStepsCount())) return false;
    auto* player = AnimationPlayer();
    for (std::int32_t i = 0; i < _currentStep; ++i) {
        const BreakStep& step = _steps[static_cast<std::size_t>(i)];
        // Moving the clip to its full length shows the end pose straight away. Feedback, credit
        // and events belong to RemoveStep and are not repeated on loading.
        if (player && step.Animation)
            if (auto* layer = player->Play(*step.Animation, i, _animationSpeed)) layer->SetTime(step.Animation->length);
        // A broken step's collider stays off; its items come back through their own records.
        if (auto* collider = step.DisableCollider.Get()) collider->SetEnabled(false);
        if (auto* part = step.BrokenPart.Get()) part->SetActive(false);
    }
    // There is no clip to wait for here, so a finished piece is hidden immediately.
    if (IsCompleted()) GetGameObject().SetActive(false);
    return true;
}

}  // namespace Game
