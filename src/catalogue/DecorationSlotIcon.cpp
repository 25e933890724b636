#include "catalogue/DecorationSlotIcon.h"

#include <exception>

#include "decor/RedecorUtils.h"
#include "economy/Layers.h"
#include "decor/StuffLibrary.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstantiationMark.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Assets::AssetSystem;
using Platform::Assets::AsyncOperationStatus;

/// One attempt: which entry is instantiating now.
struct DecorationSlotIcon::Attempt {
    std::size_t next = 0;
    /// Prepared as an icon; what preparing took away goes at the end of that frame.
    bool prepared = false;
    std::optional<Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>>> pending;
};

DecorationSlotIcon::DecorationSlotIcon(std::shared_ptr<DecorationLibrarySlot> slot, Platform::Transform* poolRoot)
    : _poolRoot(poolRoot ? &poolRoot->GetGameObject() : nullptr), _slot(std::move(slot)) {}

DecorationSlotIcon::~DecorationSlotIcon() {
    *_alive = false;
    ClearEventHandlers();
}

void DecorationSlotIcon::ClearEventHandlers() {
    _onIconLoaded.RemoveAllListeners();
    _onIconLoadedError.RemoveAllListeners();
}

std::function<bool()> DecorationSlotIcon::LoadIconRoutine() {
    std::weak_ptr<bool> alive = _alive;
    auto attempt = std::make_shared<std::optional<Attempt>>();
    return [this, alive, attempt]() -> bool {
        if (alive.expired() || !*alive.lock()) return false;
        if (!attempt->has_value()) {
            if (_state == LoadingState::Loading || _state == LoadingState::Loaded) return false;
            const double now = Platform::FrameLoop::Instance().RealtimeSinceStartup();
            if (_state == LoadingState::Error && now - _lastLoadTime < MinReloadIntervalInSeconds) return false;
            _lastLoadTime = now;
            auto* library = StuffLibrary::Instance();
            // Every item must be known before anything is made.
            for (const auto& info : _slot ? _slot->StuffInfos() : std::vector<DecorationStuffInfo>{}) {
                if (!library || !library->GetStuffObject(info.StuffGuid(), true)) {
                    Platform::Console::LogWarning("The icon of the decoration slot '" +
                                                  (_slot ? _slot->SlotGuid() : std::string()) + "' has no item '" +
                                                  info.StuffGuid() + "' in the item library.");
                    _state = LoadingState::Error;
                    RaiseLoadErrorEvent();
                    return false;
                }
            }
            _state = LoadingState::Loading;
            auto& icon = Platform::GameObject::Create(_slot ? _slot->SlotGuid() : std::string());
            icon.SetActive(false);
            if (auto* root = _poolRoot.Get()) icon.GetTransform().SetParent(&root->GetTransform(), false);
            _iconSceneObject = &icon;
            _handles.clear();
            attempt->emplace();
        }
        return Step(**attempt) || (attempt->reset(), false);
    };
}

bool DecorationSlotIcon::Step(Attempt& attempt) {
    const auto& infos = _slot ? _slot->StuffInfos() : std::vector<DecorationStuffInfo>{};
    while (true) {
        if (attempt.pending) {
            if (!attempt.pending->IsDone()) return true;
            auto handle = *attempt.pending;
            attempt.pending.reset();
            auto* instance = handle.Status() == AsyncOperationStatus::Succeeded ? handle.Result().Get() : nullptr;
            if (!instance || !_iconSceneObject.Get()) {
                if (handle.IsValid()) AssetSystem::Release(handle);
                if (instance) Platform::Object::Destroy(instance);
                Platform::Console::LogWarning("The icon of the decoration slot '" + _slot->SlotGuid() +
                                              "' could not make its item '" + infos[attempt.next].StuffGuid() + "'.");
                Fail();
                return false;
            }
            const auto& info = infos[attempt.next];
            auto& t = instance->GetTransform();
            t.SetLocalPosition(info.IconPos());
            t.SetLocalRotation(Platform::Quaternion::Euler(info.IconRotation()));
            t.SetLocalScale(info.IconScale());
            _handles.push_back(std::move(handle));
            ++attempt.next;
        }
        if (attempt.next >= infos.size()) break;
        auto* library = StuffLibrary::Instance();
        auto* item = library ? library->GetStuffObject(infos[attempt.next].StuffGuid(), true) : nullptr;
        auto* icon = _iconSceneObject.Get();
        if (!item || !icon) {
            Fail();
            return false;
        }
        try {
            // The mark goes with this instantiation only: items made meanwhile for play keep theirs.
            const Platform::InstantiationMark::Scope mark(InstanceMark);
            attempt.pending = item->InstantiateSceneObjectAndManageHandleAsync(&icon->GetTransform());
        } catch (const std::exception& error) {
            Platform::Console::LogWarning("The icon of the decoration slot '" + _slot->SlotGuid() +
                                          "' cannot load: " + error.what());
            Fail();
            return false;
        }
    }
    // The icon object stays inactive until a cell takes it, and preparing passes over inactive
    // objects: its items, active under it, are prepared one by one. Their gameplay parts go at the
    // frame's end, so the icon is loaded (and may be woken by a cell) only on the next step: a part
    // woken before would put its item back on its gameplay layer, where no cell draws it.
    if (!attempt.prepared) {
        if (auto* icon = _iconSceneObject.Get()) {
            for (auto* item : icon->Children()) RedecorUtils::PrepareStuffIconObject(*item, 1);
            Layers::SetLayer(*icon, Layers::UI());
        }
        attempt.prepared = true;
        return true;
    }
    if (!_iconSceneObject.Get()) {
        // Its object went meanwhile (with the scene that held it).
        Fail();
        return false;
    }
    _state = LoadingState::Loaded;
    RaiseLoadedEvent();
    return false;
}

void DecorationSlotIcon::Fail() {
    _state = LoadingState::Error;
    UnloadIconContent();
    RaiseLoadErrorEvent();
}

void DecorationSlotIcon::UnloadIconContent() {
    for (auto& handle : _handles) {
        if (!handle.IsValid()) continue;
        auto* instance = handle.IsDone() ? handle.Result().Get() : nullptr;
        if (instance) Platform::Object::Destroy(instance);
        AssetSystem::Release(handle);
    }
    _handles.clear();
    if (auto* icon = _iconSceneObject.Get()) Platform::Object::Destroy(icon);
    _iconSceneObject.Reset();
}

}  // namespace Game
