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

constexpr float DropPhysicsDelay = 0.1f;
constexpr float HitEffectTowardCamera = 5.0f;
constexpr float HintZoom = 10.0f;
constexpr float HintZoomTime = 0.5f;
/// Game time adds up frame steps in single precision: taps exactly the interval apart count twice.
constexpr double TapIntervalTolerance = 1e-4;

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

}  // namespace

AnimatedRecycleFurniture::AnimatedRecycleFurniture(const AnimatedRecycleFurniture& other)
    : OldFurnitureBase(other),
      ISaveable(other),
      Resource(other.Resource),
      _steps(other._steps),
      _animationSpeed(other._animationSpeed),
      _enableOccupyShelfs(other._enableOccupyShelfs),
      FreeGemReward(other.FreeGemReward) {}

std::unique_ptr<Platform::Component> AnimatedRecycleFurniture::Clone() const { return std::make_unique<AnimatedRecycleFurniture>(*this); }

void AnimatedRecycleFurniture::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& step : _steps) {
        remap.Remap(step.Shelf);
        remap.Remap(step.DisableCollider);
    }
}

void AnimatedRecycleFurniture::Awake() {
    if (auto* player = AnimationPlayer()) player->SetLayerCapacity(AnimationLayersCapacity);
}

// --- queries ---

Game::RedecorModel* AnimatedRecycleFurniture::RedecorModel() const {
    if (!_model) _model = GetComponent<Game::RedecorModel>();
    return _model.Get();
}

Platform::Animation* AnimatedRecycleFurniture::AnimationPlayer() const {
    if (!_animationPlayer) _animationPlayer = GetComponent<Platform::Animation>();
    return _animationPlayer.Get();
}

const HashedString& AnimatedRecycleFurniture::ID() const {
    if (!_id) _id.emplace(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

bool AnimatedRecycleFurniture::IsWallpaper() const {
    const auto* model = RedecorModel();
    static const std::string wallpapers = "Wallpapers";
    return Resource == Currency::Paper && model && Utils::SameString(&model->CategoryName(), &wallpapers);
}

bool AnimatedRecycleFurniture::IsDoor() const {
    const auto* model = RedecorModel();
    return Resource == Currency::Wood && model && ContainsIgnoringCase(model->Guid(), "Door");
}

bool AnimatedRecycleFurniture::IsBrickWall() const {
    const auto* model = RedecorModel();
    return Resource == Currency::Brick && model && ContainsIgnoringCase(model->Guid(), "Wall");
}

Platform::Vector3 AnimatedRecycleFurniture::ModelCenter() const {
    if (auto* model = RedecorModel()) return model->Bounds().center;
    return GetTransform().Position();
}

// --- set-up and editing ---

void AnimatedRecycleFurniture::InitAfterGeneration() {
    _model = GetComponent<Game::RedecorModel>();
    _clickHandlers.clear();
    _clickSubscriptions.clear();
    for (auto* handler : GetGameObject().GetComponentsInChildren<LateClickHandler>(false)) {
        _clickHandlers.emplace_back(handler);
        _clickSubscriptions.push_back(
            handler->LateClick.Subscribe([this](Platform::Vector2 screenPos, Platform::Vector3 hitPoint) { OnLateClick(screenPos, hitPoint); }));
    }
}

void AnimatedRecycleFurniture::Activate() {
    if (!IsCompleted()) OccupyShelfArea();
}

void AnimatedRecycleFurniture::EnableEdit(bool enableEdit, bool /*showEditPin*/) { SetEnableTouches(enableEdit); }

void AnimatedRecycleFurniture::SetEnableTouches(bool enable) {
    for (auto& ref : _clickHandlers)
        if (auto* handler = ref.Get()) handler->EnableLateClick = enable;
    SetEnabled(enable);
}

void AnimatedRecycleFurniture::OccupyShelfArea() {
    if (!_enableOccupyShelfs) return;
    if (auto* furniture = GetComponent<Furniture>()) furniture->OccupyShelfs();
}

void AnimatedRecycleFurniture::FreeShelfArea() {
    if (!_enableOccupyShelfs) return;
    if (auto* furniture = GetComponent<Furniture>()) furniture->FreeShelfs();
}

void AnimatedRecycleFurniture::EnableRenders(bool enable) {
    for (auto* renderer : GetGameObject().GetComponentsInChildren<Platform::Renderer>(false)) renderer->SetEnabled(enable);
}

// --- breaking ---

void AnimatedRecycleFurniture::OnLateClick(Platform::Vector2 /*screenPos*/, Platform::Vector3 hitPoint) {
    const double now = Platform::FrameLoop::Instance().Time();
    if (now - _lastClickTime < MinTapInterval - TapIntervalTolerance) return;
    _lastClickTime = now;
    const BreakStep* step = GetNextRecycleStep();
    if (!step) return;
    if (auto* fx = FXManager::Instance()) {
        Platform::Vector3 point = hitPoint;
        if (auto* level = Level::Current()) point = hitPoint - level->CameraDirection() * HitEffectTowardCamera;
        fx->PlayEffect(point, FXType::Hit, 0.0f, true);
    }
    RemoveStep(step);
}

const AnimatedRecycleFurniture::BreakStep* AnimatedRecycleFurniture::GetNextRecycleStep() {
    if (IsCompleted()) return nullptr;
    return &_steps[static_cast<std::size_t>(_currentStep++)];
}

void AnimatedRecycleFurniture::RemoveStep(const BreakStep* step) {
    if (!step) return;
    if (auto* shelf = step->Shelf.Get()) MakePhysicsStuff(shelf->GetGameObject());
    if (auto* collider = step->DisableCollider.Get()) collider->SetEnabled(false);
    const bool completed = IsCompleted();
    if (completed) MakePhysicsStuff(GetGameObject());
    PlayUnpackingFeedback(&FeedbacksLibrary::RemoveFurniture);
    float clipDuration = 0.0f;
    if (step->Animation) {
        clipDuration = Platform::Animation::Duration(*step->Animation, _animationSpeed);
        if (auto* player = AnimationPlayer()) player->Play(*step->Animation, _currentStep - 1, _animationSpeed);
    }
    if (completed) {
        Platform::ObjectRef<Platform::GameObject> piece(&GetGameObject());
        Utils::DelayedCall(clipDuration, [piece] {
            if (auto* object = piece.Get()) object->SetActive(false);
        });
        RaiseOnCompleted();
    }
    if (auto* stage = Stage()) {
        stage->AddRecycleResource(Resource, GetTransform().Position());
        if (FreeGemReward) {
            const auto* settings = GameSettings::NullableInstance();
            stage->AddFreeGemWhileRecycling(settings ? settings->RecycleSettings().FreeGemsCount : 1, ModelCenter());
        }
    }
    RaiseGoodUserActionEvent();
    RaiseOnProgressChangedEvent();
    OnRecyclingStepStarted().Raise(*this);
    SaveToSaveData();
}

void AnimatedRecycleFurniture::MakePhysicsStuff(Platform::GameObject& t) {
    const auto items = t.GetComponentsInChildren<Stuff>(false);
    if (items.empty()) return;
    Platform::Transform* stageTransform = Stage() ? &Stage()->GetTransform() : nullptr;
    std::vector<Platform::ObjectRef<Stuff>> dropped;
    for (auto* item : items) {
        item->GetTransform().SetParent(stageTransform, true);
        item->SetCurrentSnap(std::nullopt);
        dropped.emplace_back(item);
    }
    for (auto* collider : t.GetComponentsInChildren<Platform::Collider>(false)) collider->SetEnabled(false);

    Platform::Vector3 impulse;
    float torque = 0.0f;
    if (const auto* settings = GameSettings::NullableInstance()) {
        impulse = settings->RecycleSettings().GetTrashStuffAwakeImpulse();
        torque = settings->RecycleSettings().GetTrashStuffAwakeTorque();
    }
    const auto* model = RedecorModel();
    const Platform::Vector3 axis = !model || model->IsDefaultRotated() ? GetTransform().Forward() : GetTransform().Right();
    const Platform::Vector3 spin = axis * torque;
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
}

void AnimatedRecycleFurniture::AutoComplete(Platform::KeyCode /*key*/) {
    while (!IsCompleted()) RemoveStep(GetNextRecycleStep());
}

void AnimatedRecycleFurniture::Skip() {
    _skipInProgress = true;
    AutoComplete(Platform::KeyCode::None);
}

// --- hint ---

void AnimatedRecycleFurniture::ShowHint(bool autohint) {
    if (IsCompleted() || IsHintShown()) return;
    _shownHintStepIdx = _currentStep;
    const auto point = ModelCenter();
    if (auto* tutorials = GameFlowLinks::Tutorials()) {
        tutorials->HideAll();
        tutorials->ShowClickHandAtWorld(point, {}, 0.0f);
    }
    _hintSubscription = StartRecyclingStep().Subscribe([this](IRenovationObject& object) { HideHint(object); });
    if (autohint) return;
    if (auto* level = Level::Current())
        if (auto* camera = level->GetRoomCamera()) camera->LookAtAndZoomWithAnimation(point, HintZoom, HintZoomTime);
}

void AnimatedRecycleFurniture::HideHint(IRenovationObject& /*object*/) {
    _hintSubscription.Reset();
    _shownHintStepIdx = -1;
    AbstractRenovationObject::HideHint();
}

// --- replay ---

void AnimatedRecycleFurniture::PrepareForReplay() {
    GetGameObject().SetActive(true);
    auto* player = AnimationPlayer();
    if (!player) return;
    for (std::size_t i = 0; i < _steps.size(); ++i)
        if (_steps[i].Animation)
            if (auto* layer = player->Play(*_steps[i].Animation, static_cast<int>(i), 0.0f)) layer->SetTime(0.0f);
}

std::function<bool()> AnimatedRecycleFurniture::Replay() {
    Platform::ObjectRef<AnimatedRecycleFurniture> self(this);
    return [self, started = false]() mutable {
        if (started) return false;
        started = true;
        auto* piece = self.Get();
        auto* player = piece ? piece->AnimationPlayer() : nullptr;
        if (player)
            for (std::size_t i = 0; i < piece->_steps.size(); ++i)
                if (piece->_steps[i].Animation) player->Play(*piece->_steps[i].Animation, static_cast<int>(i), piece->_animationSpeed);
        return true;
    };
}

// --- the save ---

std::optional<SaveDataKey> AnimatedRecycleFurniture::SaveDataRecordKey() const { return SaveDataKey{"IntDictionary", ID().HashCode()}; }

void AnimatedRecycleFurniture::SaveToSaveData() {
    auto* level = Level::Current();
    if (auto* save = level ? level->GetSaveData(*this) : nullptr) save->PlayData.IntDictionary[ID().HashCode()] = _currentStep;
}

bool AnimatedRecycleFurniture::TryLoadFromSaveData() {
    auto* level = Level::Current();
    auto* save = level ? level->GetSaveData(*this) : nullptr;
    const std::int32_t* stored = save ? save->PlayData.IntDictionary.TryGetValue(ID().HashCode()) : nullptr;
    if (!stored) return false;
    _currentStep = std::clamp(*stored, 0, RecycleStepsCount());
    auto* player = AnimationPlayer();
    for (std::int32_t i = 0; i < _currentStep; ++i) {
        const BreakStep& step = _steps[static_cast<std::size_t>(i)];
        if (player && step.Animation)
            if (auto* layer = player->Play(*step.Animation, i, _animationSpeed)) layer->SetTime(step.Animation->length);
        // A broken step's collider stays off; its items come back through their own records.
        if (auto* collider = step.DisableCollider.Get()) collider->SetEnabled(false);
    }
    if (IsCompleted()) GetGameObject().SetActive(false);
    return true;
}

}  // namespace Game
