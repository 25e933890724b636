/*
 * Turns taps, skips and saved counts into the removal of a piece's parts, one count at a time. The
 * base class holds what any step needs: finding the model and save key, dropping items, crediting
 * the stage, showing the hint and storing the count. The derived class collects the parts, and a
 * tap or a skip then runs count, drop, flight, credit, events and save in that order. The count
 * rises when a flight starts, so a piece can be completed by count while parts still move; the
 * flight counter delays the completion event until they have landed. Loading and hints index the
 * same part list, so it has to be collected before either is used.
 */
#include "gameplay/renovation/cleaning/RecycleFurniture.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "decor/RecycleLibrary.h"
#include "economy/FeedbacksLibrary.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/input/DragContracts.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"
#include "state/LevelData.h"

namespace Game {

namespace {

constexpr float HitEffectTowardCamera = 5.0f;
constexpr float HintZoom = 10.0f;
constexpr float HintZoomTime = 0.5f;
// DropItems belongs to the base class, so it reads this value and not the constant of the same
// name in RecycleFurniture.
constexpr float DropPhysicsDelay = 0.1f;

// Both strings are lowered first, so "FRONTDOOR_2" contains "Door". The unsigned char parameter
// matters because std::tolower is undefined for negative char values.
bool ContainsIgnoringCase(const std::string& text, const char* part) {
    std::string lower = text, wanted = part;
    for (auto* s : {&lower, &wanted})
        std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(wanted) != std::string::npos;
}

/// Whether the object or one of its ancestors up to (not including) `piece` carries what keeps a
/// renderer from being a part.
bool UnderExcluded(const Platform::GameObject& object, const Platform::GameObject& piece) {
    // The walk starts at the object itself and stops before the piece, so a shelf on the piece's
    // own object excludes none of its parts.
    for (const auto* at = &object; at && at != &piece; at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->GetGameObject() : nullptr)
        if (at->GetComponent<IShelf>() || at->GetComponent<SkipMarker>() || at->GetComponent<Stuff>() || at->GetComponent<StuffView>()) return true;
    return false;
}

}  // namespace

// --- what both kinds share ---

Game::RedecorModel* OldFurnitureBase::RedecorModel() const {
    // Looked up on first use and then kept; while no model is found, each call looks again.
    if (!_model) _model = GetComponent<Game::RedecorModel>();
    return _model.Get();
}

const HashedString& OldFurnitureBase::ID() const {
    // Built once and kept, so the save key stays the same even if the object is moved in the
    // hierarchy later.
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

bool OldFurnitureBase::IsDoor() const {
    const auto* model = RedecorModel();
    return Resource == Currency::Wood && model && ContainsIgnoringCase(model->Guid(), "Door");
}

bool OldFurnitureBase::IsBrickWall() const {
    const auto* model = RedecorModel();
    return Resource == Currency::Brick && model && ContainsIgnoringCase(model->Guid(), "Wall");
}

void OldFurnitureBase::Activate() {
    // A piece already complete, for instance after loading, must not take up shelf space.
    if (!IsCompleted()) OccupyShelfArea();
}

void OldFurnitureBase::OccupyShelfArea() {
    if (!_enableOccupyShelfs) return;
    if (auto* furniture = GetComponent<Furniture>()) furniture->OccupyShelfs();
}

void OldFurnitureBase::FreeShelfArea() {
    if (!_enableOccupyShelfs) return;
    if (auto* furniture = GetComponent<Furniture>()) furniture->FreeShelfs();
}

void OldFurnitureBase::Skip() {
    // Set before the steps run, so that CanSkip already answers false to handlers called during
    // the skip.
    _skipInProgress = true;
    AutoComplete(Platform::KeyCode::None);
}

bool OldFurnitureBase::DropItems(Platform::GameObject& holder) {
    const auto items = holder.GetComponentsInChildren<Stuff>(false);
    if (items.empty()) return false;
    Platform::Transform* stageTransform = Stage() ? &Stage()->GetTransform() : nullptr;
    std::vector<Platform::ObjectRef<Stuff>> dropped;
    for (auto* item : items) {
        // The part is switched off when its flight ends, so items still below it would fly off and
        // vanish with it.
        item->GetTransform().SetParent(stageTransform, true);
        item->SetCurrentSnap(std::nullopt);
        dropped.emplace_back(item);
    }
    Platform::Vector3 impulse;
    float torque = 0.0f;
    // Without settings the torque stays 0, so the items still wake but get no spin.
    if (const auto* settings = GameSettings::NullableInstance()) {
        impulse = settings->RecycleSettings().GetTrashStuffAwakeImpulse();
        torque = settings->RecycleSettings().GetTrashStuffAwakeTorque();
    }
    const auto* model = RedecorModel();
    // A piece without a model counts as unturned and uses its forward axis.
    const Platform::Vector3 spin = (!model || model->IsDefaultRotated() ? GetTransform().Forward() : GetTransform().Right()) * torque;
    // The items are held by reference objects because one may be destroyed before the delay ends;
    // such an item is skipped.
    Utils::DelayedCall(DropPhysicsDelay, [dropped, impulse, spin] {
        for (const auto& ref : dropped) {
            Stuff* item = ref.Get();
            if (!item) continue;
            item->EnablePhysics();
            item->ShowAsInvalid();
            if (auto* body = item->GetComponent<Platform::Rigidbody>()) {
                body->AddForce(impulse, Platform::ForceMode::Acceleration);
                // The physics turns bodies by their angular velocity only: the torque starts it.
                body->SetAngularVelocity(body->AngularVelocity() + spin);
            }
        }
    });
    return true;
}

void OldFurnitureBase::CreditStep(Platform::Vector3 at, Platform::Vector3 gemAt) {
    auto* stage = Stage();
    if (!stage) return;
    stage->AddRecycleResource(Resource, at);
    if (FreeGemReward) {
        const auto* settings = GameSettings::NullableInstance();
        // Without settings one gem is offered per step.
        stage->AddFreeGemWhileRecycling(settings ? settings->RecycleSettings().FreeGemsCount : 1, gemAt);
    }
}

void OldFurnitureBase::PlayHit(Platform::Vector3 point) {
    auto* fx = FXManager::Instance();
    if (!fx) return;
    // Subtracting the view direction moves the effect toward the viewer: with a camera looking
    // along +z, a hit at z = 2 shows at z = -3.
    if (auto* level = Level::Current()) point = point - level->CameraDirection() * HitEffectTowardCamera;
    fx->PlayEffect(point, FXType::Hit, 0.0f, true);
}

void OldFurnitureBase::ShowHintAt(Platform::Vector3 point, bool autohint) {
    // IsHintShown compares this index with the current step, and -1 means no hint, so it must be
    // set before the count moves on.
    _shownHintStepIdx = _currentStep;
    if (auto* tutorials = GameFlowLinks::Tutorials()) {
        tutorials->HideAll();
        tutorials->ShowClickHandAtWorld(point, {}, 0.0f);
    }
    // HideHint drops this subscription, so each hint reacts to one step only.
    _hintSubscription = StartRecyclingStep().Subscribe([this](IRenovationObject& object) { HideHint(object); });
    if (autohint) return;
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->LookAtAndZoomWithAnimation(point, HintZoom, HintZoomTime);
}

void OldFurnitureBase::HideHint(IRenovationObject& /*object*/) {
    _hintSubscription.Reset();
    _shownHintStepIdx = -1;
    AbstractRenovationObject::HideHint();
}

void OldFurnitureBase::SaveStepCount(const ISaveable& self) {
    auto* level = Level::Current();
    // The entry is created or overwritten under the path's hash; without a level or a record for
    // the piece nothing is stored.
    if (auto* save = level ? level->GetSaveData(self) : nullptr) save->PlayData.IntDictionary[ID().HashCode()] = _currentStep;
}

bool OldFurnitureBase::LoadStepCount(const ISaveable& self, std::int32_t steps) {
    auto* level = Level::Current();
    auto* save = level ? level->GetSaveData(self) : nullptr;
    const std::int32_t* stored = save ? save->PlayData.IntDictionary.TryGetValue(ID().HashCode()) : nullptr;
    if (!stored) return false;
    // The part list may differ from the one at saving: with 5 steps, a stored 7 becomes 5 and a
    // stored -1 becomes 0.
    _currentStep = std::clamp(*stored, 0, steps);
    return true;
}

// --- removing furniture part by part: set-up and editing ---

void RecycleFurniture::InitAfterGeneration() {
    CollectSteps();
    _model = GetComponent<Game::RedecorModel>();
}

// The save holds only a count, so the order found here decides which parts a loaded piece lacks.
// The piece's own renderer goes last because removing it moves and switches off the piece's
// object, which would take the remaining children along.
void RecycleFurniture::CollectSteps() {
    _steps.clear();
    auto& piece = GetGameObject();
    Platform::MeshRenderer* own = nullptr;
    for (auto* renderer : piece.GetComponentsInChildren<Platform::MeshRenderer>(false)) {
        if (&renderer->GetGameObject() == &piece) {
            own = renderer;
            continue;
        }
        if (renderer->Enabled() && !UnderExcluded(renderer->GetGameObject(), piece)) _steps.emplace_back(renderer);
    }
    if (own && own->Enabled()) _steps.emplace_back(own);
}

void RecycleFurniture::EnableEdit(bool enableEdit, bool /*showEditPin*/) {
    SetEnableTouches(enableEdit);
    // Doors are disabled whichever way editing is switched.
    for (auto* door : GetGameObject().GetComponentsInChildren<Door>(true)) door->SetEnabled(false);
}

void RecycleFurniture::SetEnableTouches(bool enable) {
    SetEnabled(enable);
    for (auto* door : GetGameObject().GetComponentsInChildren<Door>(true)) {
        // A door on the piece's own object is passed over, since its collider may be the one that
        // receives the taps. Doors further down lose their colliders while the piece takes
        // touches.
        if (&door->GetGameObject() == &GetGameObject()) continue;
        if (auto* collider = door->GetComponent<Platform::Collider>()) collider->SetEnabled(!enable);
    }
}

// --- removing ---

void RecycleFurniture::OnClick(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint) {
    auto* part = GetNextRecycleStep();
    if (!part) return;
    PlayHit(hitPoint);
    RemoveStep(part);
}

Platform::MeshRenderer* RecycleFurniture::GetNextRecycleStep() {
    if (IsCompleted()) return nullptr;
    // The count rises as the part is handed out, so a caller must go on to remove it. The check
    // above keeps the index inside the list.
    return _steps[static_cast<std::size_t>(_currentStep++)].Get();
}

// From (2, 0, 3) a part goes to (2, 20, 3) when it rises, to (-8, 0, 3) when carried sideways, and
// to (2, 0, -7) when the model is turned.
Platform::Vector3 RecycleFurniture::GetTargetMovePos(const Platform::Transform& stepT) const {
    const auto* model = RedecorModel();
    const bool toSide = stepT.GetGameObject().GetComponentInChildren<Door>(true) ||
                        (model && RecycleLibrary::IsRecyleToSide(model->CategoryName()));
    const auto from = stepT.Position();
    if (!toSide) return from + Platform::Vector3(0.0f, RiseDistance, 0.0f);
    const bool turned = model && model->GetDeltaAngle().y != 0.0f;
    return from + (turned ? Platform::Vector3(0.0f, 0.0f, -SideDistance) : Platform::Vector3(-SideDistance, 0.0f, 0.0f));
}

// Expects the part to be counted already by GetNextRecycleStep, because the save at the end writes
// the current count.
void RecycleFurniture::RemoveStep(Platform::MeshRenderer* stepRenderer) {
    if (!stepRenderer) return;
    auto& part = stepRenderer->GetGameObject();
    DropItems(part);
    PlayUnpackingFeedback(&FeedbacksLibrary::RemoveFurniture);
    // Counted before the tween exists, since its completion handler takes the flight off again.
    ++_flightsInProgress;
    Platform::ObjectRef<RecycleFurniture> self(this);
    Platform::ObjectRef<Platform::MeshRenderer> partRef(stepRenderer);
    auto& t = part.GetTransform();
    Box::TweenTransform(t, &Platform::Transform::Position, &Platform::Transform::SetPosition, GetTargetMovePos(t), FlightTime)
        .SetEase(Platform::Tweening::Ease::InSine)
        .OnComplete([self, partRef] {
            if (auto* piece = self.Get()) piece->FlightEnded(partRef.Get());
        });
    CreditStep(t.Position(), t.Position());
    RaiseGoodUserActionEvent();
    RaiseOnProgressChangedEvent();
    // This also hides a shown hint, through the subscription made in ShowHintAt.
    StartRecyclingStep().Raise(*this);
    // Saved while the part is still flying, so a reload in mid-flight shows it as removed.
    SaveToSaveData();
}

// After a skip of three parts the counter runs 3, 2, 1, 0, and only the third call gets past the
// check. A part that is already gone still lowers the counter.
void RecycleFurniture::FlightEnded(Platform::MeshRenderer* part) {
    if (part) part->GetGameObject().SetActive(false);
    _flightsInProgress = std::max(0, _flightsInProgress - 1);
    // Several flights may run at once (a skip, fast taps): the piece goes with the last of them.
    if (!IsCompleted() || _flightsInProgress > 0 || _completionRaised) return;
    // Set before the event, so a handler that leads back here cannot raise it twice.
    _completionRaised = true;
    GetGameObject().SetActive(false);
    RaiseOnCompleted();
}

void RecycleFurniture::OnDestroy() {
    // A restart or leaving the level may free the parts while they are still in flight.
    for (const auto& step : _steps)
        if (auto* part = step.Get()) Platform::Tweening::Tweens::Kill(&part->GetTransform());
}

void RecycleFurniture::AutoComplete(Platform::KeyCode /*key*/) {
    while (!IsCompleted()) RemoveStep(GetNextRecycleStep());
}

// --- hint ---

void RecycleFurniture::ShowHint(bool autohint) {
    if (IsCompleted() || IsHintShown()) return;
    // Reads the next part without counting it, unlike GetNextRecycleStep.
    auto* part = _steps[static_cast<std::size_t>(_currentStep)].Get();
    if (!part) return;
    // The centre of the bounds lies on the visible part even where its origin is elsewhere.
    ShowHintAt(part->Bounds().center, autohint);
}

// --- replay ---

void RecycleFurniture::MemorizeForReplay() {
    // The transforms are recorded as they stand now, so this has to run before parts fly off if
    // the replay is to start from the whole piece.
    for (const auto& step : _steps)
        if (auto* part = step.Get()) _stepReplayStates.emplace_back(part->GetTransform());
}

void RecycleFurniture::PrepareForReplay() {
    GetGameObject().SetActive(true);
    for (const auto& state : _stepReplayStates) state.ApplyState();
}

// The returned function does its work on the first call: it launches all the flights together and
// returns true, then false on each later call. It returns false at once if the piece is gone. No
// step is counted, credited or saved.
std::function<bool()> RecycleFurniture::Replay() {
    Platform::ObjectRef<RecycleFurniture> self(this);
    return [self, started = false]() mutable {
        if (started) return false;
        started = true;
        auto* piece = self.Get();
        if (!piece) return false;
        for (const auto& state : piece->_stepReplayStates) {
            auto* object = state.Transform.Get();
            if (!object) continue;
            auto& t = object->GetTransform();
            PlayHit(t.Position());
            Platform::ObjectRef<Platform::GameObject> ref(object);
            Box::TweenTransform(t, &Platform::Transform::Position, &Platform::Transform::SetPosition, piece->GetTargetMovePos(t),
                                ReplayFlightTime)
                .SetEase(Platform::Tweening::Ease::InSine)
                .OnComplete([ref] {
                    // Only the object is switched off; FlightEnded is not involved, so a replay
                    // raises no completion.
                    if (auto* alive = ref.Get()) alive->SetActive(false);
                });
        }
        return true;
    };
}

// --- the save ---

bool RecycleFurniture::TryLoadFromSaveData() {
    // The parts must be collected first: with an empty list any stored count is cut to 0 and the
    // piece counts as complete.
    if (!LoadStepCount(*this, RecycleStepsCount())) return false;
    for (std::int32_t i = 0; i < _currentStep; ++i)
        if (auto* part = _steps[static_cast<std::size_t>(i)].Get()) part->GetGameObject().SetActive(false);
    if (IsCompleted()) {
        // Marks completion as already reported without raising the event, so loading a finished
        // piece does not announce it again.
        _completionRaised = true;
        GetGameObject().SetActive(false);
    }
    return true;
}

}  // namespace Game
