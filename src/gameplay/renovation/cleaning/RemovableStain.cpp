/*
 * Turns finger travel on the screen into a dissolve value for one stain and keeps that value in
 * the shader, the completion check and the level save. StartRemovingStain opens the rubbing mode,
 * OnTouchMove adds distance and recomputes the progress, and passing the threshold runs
 * RemovingStainCompleted, which leaves the mode through ForceExit. InitAfterGeneration has to run
 * before a save is loaded or a touch arrives, because both convert between distance and progress
 * with the length it measures. AutoComplete and Replay change the progress without any rubbing.
 */
#include "gameplay/renovation/cleaning/RemovableStain.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "decor/RedecorController.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "gameplay/renovation/cleaning/CleaningEdit.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"
#include "state/RecycleSettings.h"

namespace Game {

namespace {

const int DisolveKId = Platform::Material::PropertyToID("_DisolveK");
const int NoiseOffsetXId = Platform::Material::PropertyToID("_NoiseOffsetX");
const int NoiseOffsetYId = Platform::Material::PropertyToID("_NoiseOffsetY");

}  // namespace

const HashedString& RemovableStain::ID() const {
    // Built on first use and then kept, so a later change of the object's path does not alter the
    // key its progress is saved under.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

Platform::Collider* RemovableStain::Collider() const {
    if (!_collider) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

Platform::SpriteRenderer* RemovableStain::SpriteRenderer() const {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Platform::SpriteRenderer>();
    return _spriteRenderer.Get();
}

Platform::Vector3 RemovableStain::GetStainCameraRotation(StainOrientation orientation) {
    switch (orientation) {
        case StainOrientation::Floor: return {75.0f, 45.0f, 0.0f};
        case StainOrientation::Wall_XY: return {30.0f, 10.0f, 0.0f};
        case StainOrientation::Wall_ZY: return {30.0f, 80.0f, 0.0f};
        default: return {30.0f, 45.0f, 0.0f};
    }
}

void RemovableStain::InitAfterGeneration() {
    // A random offset per stain shifts the dissolve noise, so neighbouring stains need not break
    // up in the same pattern.
    _noiseOffset = {Tovik::Random::Range(0.0f, 1.0f), Tovik::Random::Range(0.0f, 1.0f)};
    UpdateStainRenderer(0.0f);
    const auto* collider = Collider();
    // Without a collider the needed distance is 0, which OnTouchMove treats as reached on the
    // first move.
    const float diagonal = collider ? collider->Bounds().size().Magnitude() : 0.0f;
    _dragDistanceToComplete = diagonal * CleaningEdit::Settings().StainRemovingDistanceK;
}

void RemovableStain::UpdateStainRenderer(float disolveK) {
    auto* renderer = SpriteRenderer();
    if (!renderer) return;
    Platform::MaterialPropertyBlock block;
    // The renderer's current block is read first, so other values in it are carried over when the
    // block is set again.
    renderer->GetPropertyBlock(block);
    block.SetFloat(DisolveKId, disolveK);
    block.SetFloat(NoiseOffsetXId, _noiseOffset.x);
    block.SetFloat(NoiseOffsetYId, _noiseOffset.y);
    renderer->SetPropertyBlock(block);
}

// --- rubbing ---

void RemovableStain::OnClick(Platform::Vector2 /*screenPos*/, Platform::Vector3 /*hitPoint*/) { StartRemovingStain(); }

void RemovableStain::StartRemovingStain() {
    CleaningEdit::Enter(GetTransform().Position(), GetStainCameraRotation(Orientation), RubZoom, Orientation, [this] { ForceExit(); });
    _inRemoveMode = true;
    RaiseOnStartEdit();
    // The call fires after the camera flight, when the stain may already be destroyed, hence the
    // reference that is checked instead of a plain pointer.
    Platform::ObjectRef<RemovableStain> self(this);
    Utils::DelayedCall(CleaningEdit::Settings().DirtyWindowCameraAnimationTime, [self] {
        if (auto* stain = self.Get()) stain->ShowTutorialIfNeeded();
    });
}

void RemovableStain::ShowTutorialIfNeeded() {
    auto* tutorials = GameFlowLinks::Tutorials();
    if (tutorials) tutorials->HideAll();
    auto* save = GameSaveData::Instance();
    // The mode is tested again here because the player can leave rubbing while the camera is still
    // flying.
    if (!_inRemoveMode || !save || !save->Tutorials().StainTutorial) return;
    if (tutorials) tutorials->ShowRubHand(&GetTransform(), {}, 0.0f);
    _tutorialShown = true;
}

void RemovableStain::HideTutorialIfNeeded() {
    // Progress 0.2 is a share of 0.04, so with 1000 pixels needed the hint goes after 40. Only
    // here is the save flag cleared; leaving earlier keeps the tutorial due for the next stain.
    if (!_tutorialShown || _removingProgress < TutorialDoneProgress) return;
    if (auto* save = GameSaveData::Instance()) save->Tutorials().StainTutorial = false;
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    _tutorialShown = false;
}

void RemovableStain::OnTouchStart(Platform::Vector2 screenPos, Platform::Vector3 /*hitPoint*/, Platform::Vector3 /*hitNormal*/) {
    // Restarting from the new contact point keeps the jump between lifting the finger and touching
    // elsewhere from counting as rubbing.
    _lastScreenPos = screenPos;
}

void RemovableStain::OnTouchMove(Platform::Vector2 screenPos, Platform::Vector3 /*hitPoint*/, Platform::Vector3 /*hitNormal*/) {
    if (!_inRemoveMode) return;
    _dragDistance += Platform::Vector2::Distance(_lastScreenPos, screenPos);
    _lastScreenPos = screenPos;
    const float share = _dragDistanceToComplete > 0.0f ? _dragDistance / _dragDistanceToComplete : CompletedProgress;
    // The square root makes early rubbing show quickly. With 1000 pixels needed, 250 give 0.5 and
    // 640 give 0.8, which completes the stain. The share is capped at 0.8, so rubbing alone never
    // takes the progress above about 0.89.
    _removingProgress = std::sqrt(std::clamp(share, 0.0f, CompletedProgress));
    UpdateStainRenderer(_removingProgress);
    HideTutorialIfNeeded();
    // Completion comes before the save, but the progress is already final by then, so the record
    // holds the completed value.
    if (IsCompleted()) RemovingStainCompleted();
    SaveToSaveData();
}

void RemovableStain::RemovingStainCompleted() {
    // Rubbing ends before the completion event, so its listeners find the stain out of remove
    // mode. The object is switched off last.
    ForceExit();
    RaiseOnCompleted();
    ShowCleanFX();
    GetGameObject().SetActive(false);
}

void RemovableStain::ShowCleanFX() {
    const auto& path = RedecorFeedbacks::Instance().CleanStain;
    if (path.empty()) return;
    try {
        // The effect hangs on the stain's parent, since the stain itself is switched off right
        // afterwards and would hide a child.
        auto& effect = Platform::Assets::SceneObjectResources::Instantiate(path, GetTransform().Parent());
        effect.GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
        Platform::ObjectRef<Platform::GameObject> ref(&effect);
        Utils::DelayedCall(CleanFxLifetime, [ref] {
            if (auto* alive = ref.Get()) Platform::Object::Destroy(alive);
        });
    } catch (const std::exception& error) {
        Platform::Console::LogError("The clean effect " + path + " could not be made: " + error.what());
    }
}

void RemovableStain::ForceExit() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    _tutorialShown = false;
    const bool wasRubbing = _inRemoveMode;
    // Cleared before Leave, so a nested call could not leave the edit mode twice. The end event is
    // raised even if no rubbing was under way.
    _inRemoveMode = false;
    if (wasRubbing) CleaningEdit::Leave();
    RaiseOnEndEdit();
}

// --- the stage's operations ---

void RemovableStain::AutoComplete(Platform::KeyCode /*key*/) {
    _removingProgress = 1.0f;
    // The largest float keeps the distance share at its cap whatever distance is needed.
    _dragDistance = std::numeric_limits<float>::max();
    GetGameObject().SetActive(false);
    RaiseOnCompleted();
    SaveToSaveData();
}

void RemovableStain::Skip() {
    // Set before AutoComplete raises its event, so CanSkip already answers false to the listeners.
    _skipInProgress = true;
    AutoComplete(Platform::KeyCode::None);
}

void RemovableStain::EnableEdit(bool enableEdit, bool /*showEditPin*/) {
    SetEnabled(enableEdit);
    if (auto* collider = Collider()) collider->SetEnabled(enableEdit);
}

void RemovableStain::PrepareForReplay() {
    GetGameObject().SetActive(true);
    _removingProgress = 0.0f;
    UpdateStainRenderer(0.0f);
}

std::function<bool()> RemovableStain::Replay() {
    Platform::ObjectRef<RemovableStain> self(this);
    // Each call advances one step and returns true while more are needed; a destroyed stain ends
    // it. At 5 per second the 0.8 threshold takes about 0.16 seconds, and the call after reaching
    // it hides the stain.
    return [self] {
        auto* stain = self.Get();
        if (!stain) return false;
        if (stain->_removingProgress >= CompletedProgress) {
            stain->GetGameObject().SetActive(false);
            return false;
        }
        stain->_removingProgress += ReplaySpeed * Platform::FrameLoop::Instance().DeltaTime();
        stain->UpdateStainRenderer(stain->_removingProgress);
        return true;
    };
}

// --- the save ---

std::optional<SaveDataKey> RemovableStain::SaveDataRecordKey() const { return SaveDataKey{"FloatDictionary", ID().HashCode()}; }

void RemovableStain::SaveToSaveData() {
    auto* level = Level::Current();
    // Uses the same dictionary and hash that SaveDataRecordKey reports, so the two must change
    // together. Without a level or save nothing is written.
    if (auto* save = level ? level->GetSaveData(*this) : nullptr) save->PlayData.FloatDictionary[ID().HashCode()] = _removingProgress;
}

bool RemovableStain::TryLoadFromSaveData() {
    auto* level = Level::Current();
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    const float* stored = save ? save->PlayData.FloatDictionary.TryGetValue(ID().HashCode()) : nullptr;
    if (!stored) return false;
    // Not-a-number is tested separately because std::clamp would let it through.
    _removingProgress = std::isnan(*stored) ? 0.0f : std::clamp(*stored, 0.0f, 1.0f);
    // Squaring undoes the square root in OnTouchMove: a stored 0.5 restores a quarter of the
    // needed distance, so the next rub continues from there without a jump.
    _dragDistance = _removingProgress * _removingProgress * _dragDistanceToComplete;
    UpdateStainRenderer(_removingProgress);
    // A stain already clean is hidden quietly, with no completion event and no effect.
    if (IsCompleted()) GetGameObject().SetActive(false);
    return true;
}

}  // namespace Game
