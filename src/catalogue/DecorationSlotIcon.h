#pragma once
// The loader of one decoration slot's small 3D icon: the slot's items instantiated under one
// parent object and placed as the slot's icon placements say. Shared through the icon pool.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace Game {

class DecorationLibrarySlot;

/// Not a scene component; its load routine is stepped by its starter (the icon pool). Main thread.
class DecorationSlotIcon {
public:
    enum class LoadingState : std::int32_t { WaitForLoading = 0, Loading = 1, Loaded = 2, Error = 3 };
    static constexpr double MinReloadIntervalInSeconds = 5.0;
    /// The instantiation mark of every item made for an icon: the item skips its gameplay set-up.
    static constexpr const char* InstanceMark = "DecorationSlotIcon";

    DecorationSlotIcon(std::shared_ptr<DecorationLibrarySlot> slot, Platform::Transform* poolRoot);
    ~DecorationSlotIcon();
    DecorationSlotIcon(const DecorationSlotIcon&) = delete;
    DecorationSlotIcon& operator=(const DecorationSlotIcon&) = delete;

    /// One load attempt, stepped once per frame until it returns false: nothing while loading or
    /// loaded, nor in Error within 5 s (real time) of the last attempt's start; otherwise a full
    /// load (see the source).
    std::function<bool()> LoadIconRoutine();

    bool IsLoaded() const { return _state == LoadingState::Loaded; }
    bool IsWaitForLoading() const { return _state == LoadingState::WaitForLoading; }
    LoadingState State() const { return _state; }
    const std::shared_ptr<DecorationLibrarySlot>& Slot() const { return _slot; }
    Platform::GameObject* IconSceneObject() const { return _iconSceneObject.Get(); }

    /// Raised with the icon once it loaded; the load-error event when an attempt failed.
    Platform::Event<DecorationSlotIcon&>& OnIconLoaded() { return _onIconLoaded; }
    Platform::Event<DecorationSlotIcon&>& OnIconLoadedError() { return _onIconLoadedError; }
    void NotifyIfAlreadyLoaded() {
        if (IsLoaded()) RaiseLoadedEvent();
    }
    void RaiseLoadedEvent() { _onIconLoaded.Raise(*this); }
    void RaiseLoadErrorEvent() { _onIconLoadedError.Raise(*this); }
    void ClearEventHandlers();

    /// Destroys and releases every instance, destroys the icon object; the state stays.
    void UnloadIconContent();
    void UnloadIconContentIfNeeded() {
        if (IsLoaded()) UnloadIconContent();
    }

    /// Set by the icon pool while a cell holds the icon.
    bool IsUsed = false;
    /// The pool's own handler on OnIconLoaded (kept when a cell's handlers go), and whether the
    /// pool has counted this icon's load.
    Platform::Subscription PoolSubscription;
    bool CountedByPool = false;

private:
    struct Attempt;
    bool Step(Attempt& attempt);
    void Fail();

    LoadingState _state = LoadingState::WaitForLoading;
    Platform::Event<DecorationSlotIcon&> _onIconLoaded;
    Platform::Event<DecorationSlotIcon&> _onIconLoadedError;
    Platform::ObjectRef<Platform::GameObject> _iconSceneObject;
    Platform::ObjectRef<Platform::GameObject> _poolRoot;
    std::vector<Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>>> _handles;
    std::shared_ptr<DecorationLibrarySlot> _slot;
    double _lastLoadTime = -10.0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
