/*
 * Moves one piece of content through a timed state machine: a request starts a per-frame routine
 * that waits out a delay, then loads or releases the asset and announces each new state. Loading
 * and unloading share one routine slot and the _waited counter, so a request that is acted on
 * first stops the running routine. A scene object loads asynchronously and is polled through its
 * handle, while a material must be ready as soon as its load call returns. A finished instance is
 * parked inactive under the root.
 */
#include "catalogue/ContentItemView.h"

#include <exception>

#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "game/GameManager.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

namespace {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

/// Frame steps add up in floats: a delay counts as passed within this much.
constexpr float DelayTolerance = 1e-4f;

/// The routines' owner: the game controller, else the pool (a scene without the game's layer).
Platform::Component* RoutineHost() {
    if (auto* manager = GameManager::Instance()) return manager;
    return RedecorUIContentItemsPool::Instance();
}

}  // namespace

ContentItemView::ContentItemView(std::shared_ptr<RedecorLibraryObject> redecorObject, ContentLoaderQueue* /*queue*/, Platform::Transform* root)
    : _root(root ? &root->GetGameObject() : nullptr), _redecorObject(std::move(redecorObject)) {}

// A routine step that still comes after this finds the flag cleared or the weak pointer expired,
// and ends before it touches a member.
ContentItemView::~ContentItemView() {
    *_alive = false;
    StopRoutine();
}

Platform::GameObject* ContentItemView::ContentSceneObject() const {
    // Result is read only from a valid handle that has finished and succeeded. It can still give
    // null when the object was destroyed elsewhere, which is the case ContentLost looks for.
    if (!_instanceHandle || !_instanceHandle->IsValid() || !_instanceHandle->IsDone() ||
        _instanceHandle->Status() != AsyncOperationStatus::Succeeded)
        return nullptr;
    return _instanceHandle->Result().Get();
}

std::shared_ptr<Platform::Material> ContentItemView::ContentMaterial() const {
    if (!_materialHandle || !_materialHandle->IsValid() || _materialHandle->Status() != AsyncOperationStatus::Succeeded) return nullptr;
    // An asset of another type casts to null, and StartLoader then counts the load as failed.
    const auto asset = std::dynamic_pointer_cast<Platform::MaterialAsset>(_materialHandle->Result());
    return asset ? asset->Material() : nullptr;
}

bool ContentItemView::ContentLost() const {
    if (!_instanceHandle || !_instanceHandle->IsDone() || _instanceHandle->Status() != AsyncOperationStatus::Succeeded) return false;
    auto* instance = ContentSceneObject();
    return !instance || instance->IsDestroyPending();
}

void ContentItemView::ForgetLostContent() {
    StopRoutine();
    ReleaseContent();
    // Unloaded is a state LoadContent acts on; if the view stayed Loaded, the next request would
    // return at once.
    SetState(State::Unloaded);
}

void ContentItemView::SetState(State state) {
    // Stored before the event, so a listener that reads CurrentState sees the new value.
    _state = state;
    _onStateChanged.Raise(state);
}

void ContentItemView::StartRoutine(std::function<bool()> routine) {
    auto* host = RoutineHost();
    if (!host || !host->IsActiveAndEnabled()) return;
    // Kept because RoutineHost may answer with another component later, and the routine has to be
    // stopped on the one that started it.
    _routineHost = host;
    _routine = host->StartRoutine(std::move(routine));
}

void ContentItemView::StopRoutine() {
    if (_routine)
        if (auto* host = _routineHost.Get()) host->StopRoutine(*_routine);
    _routine.reset();
}

void ContentItemView::LoadContent() {
    if (_state == State::WaitForLoading || _state == State::Loading || _state == State::Loaded) return;
    StopRoutine();
    // Nothing has been released during this wait, so the content can be kept. From Unloading it is
    // already gone, and a full load starts below.
    if (_state == State::WaitForUnloading) {
        SetState(State::Loaded);
        return;
    }
    _waited = 0;
    _loaderStarted = false;
    SetState(State::WaitForLoading);
    std::weak_ptr<bool> alive = _alive;
    StartRoutine([this, alive] { return !alive.expired() && *alive.lock() && StepLoad(); });
}

bool ContentItemView::StepLoad() {
    if (_state == State::WaitForLoading) {
        _waited += Platform::FrameLoop::Instance().DeltaTime();
        // With steps of 0.05 s the fourth one ends the wait. Should rounding leave the sum at
        // 0.19995, the tolerance lifts it to 0.20005 and no extra frame is spent.
        if (_waited + DelayTolerance < LoadingDelay) return true;
        SetState(State::Loading);
    }
    // Asked again because a listener of the event just raised may have changed the state.
    if (_state != State::Loading) return false;
    if (!_loaderStarted) {
        _loaderStarted = true;
        if (!StartLoader()) {
            Fail();
            return false;
        }
    }
    // A material leaves this handle empty and goes on to Loaded within the same step.
    if (_instanceHandle) {
        if (!_instanceHandle->IsDone()) return true;
        auto* instance = ContentSceneObject();
        if (!instance || instance->IsDestroyPending()) {
            Fail();
            return false;
        }
        auto& transform = instance->GetTransform();
        transform.SetParent(_root ? &_root->GetTransform() : nullptr, true);
        transform.SetPosition({});
        transform.SetRotation(Platform::Quaternion::identity);
        instance->SetActive(false);
        // Parked copies take no part in the room's physics.
        for (auto* collider : instance->GetComponentsInChildren<Platform::Collider>(true)) collider->SetEnabled(false);
    }
    // Cleared before the event: a listener may call UnloadContent, which stores a new routine here
    // that a later reset would lose.
    _routine.reset();
    SetState(State::Loaded);
    return false;
}

bool ContentItemView::StartLoader() {
    if (!_redecorObject || !_redecorObject->IsDownloaded()) return false;
    try {
        // The category decides which of the two handles is filled, and the accessors tell a model
        // from a material by that.
        if (RedecorLibraryCategory::IsMaterialsCategory(_redecorObject->CategoryType())) {
            _materialHandle = _redecorObject->LoadMaterialAndManageHandle();
            // On failure the handle stays set; the caller's Fail releases it.
            return _materialHandle->Status() == AsyncOperationStatus::Succeeded && ContentMaterial();
        }
        _instanceHandle = _redecorObject->InstantiateSceneObjectAndManageHandleAsync(nullptr);
        return true;
    } catch (const std::exception& error) {
        Platform::Console::LogError("The preview of '" + _redecorObject->GuidString() + "' cannot load: " + error.what());
        return false;
    }
}

void ContentItemView::Fail() {
    // Released before the event, so listeners of Error already find HasContent false. LoadContent
    // may be called again from Error.
    ReleaseContent();
    _routine.reset();
    SetState(State::Error);
}

void ContentItemView::UnloadContent() {
    if (_state == State::None || _state == State::WaitForUnloading || _state == State::Unloading || _state == State::Unloaded) return;
    StopRoutine();
    if (_state == State::WaitForLoading) {
        SetState(State::Unloaded);
        return;
    }
    _waited = 0;
    _releasedFrame = false;
    // From Loading or Error the state stays as it is, so StepUnload skips the delay and releases
    // in its first step.
    if (_state == State::Loaded) SetState(State::WaitForUnloading);
    std::weak_ptr<bool> alive = _alive;
    StartRoutine([this, alive] { return !alive.expired() && *alive.lock() && StepUnload(); });
}

bool ContentItemView::StepUnload() {
    if (_state == State::WaitForUnloading) {
        _waited += Platform::FrameLoop::Instance().DeltaTime();
        // At 60 frames a second the first step adds about 0.0167 s, which is already past the 0.01
        // s delay.
        if (_waited + DelayTolerance < UnloadingDelay) return true;
    }
    if (_state != State::Unloading) {
        SetState(State::Unloading);
        ReleaseContent();
        return true;  // a frame passes before Unloaded
    }
    _routine.reset();
    SetState(State::Unloaded);
    return false;
}

void ContentItemView::ReleaseContent() {
    if (_instanceHandle) {
        if (_instanceHandle->IsValid()) {
            // Fetched before the release, since ContentSceneObject answers null once the handle is
            // no longer valid.
            auto* instance = ContentSceneObject();
            AssetSystem::Release(*_instanceHandle);
            if (instance) Platform::Object::Destroy(instance);
        }
        _instanceHandle.reset();
    }
    if (_materialHandle) {
        if (_materialHandle->IsValid()) AssetSystem::Release(*_materialHandle);
        _materialHandle.reset();
    }
}

void ContentItemView::ReturnToPool() {
    auto* instance = ContentSceneObject();
    if (!instance) return;
    // The state is left alone, so the next user finds the view still Loaded and needs no new load.
    instance->GetTransform().SetParent(_root ? &_root->GetTransform() : nullptr, true);
    instance->SetActive(false);
}

}  // namespace Game
