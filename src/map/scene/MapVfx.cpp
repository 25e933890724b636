/*
 * Creates map effects from templates and removes them when their time is up. Spawn finds the
 * scene's factory, looks up the template by type, and places an active copy under the root at the
 * root's position and rotation; Initialize then arms the copy's timed destruction.
 */
#include "map/scene/MapVfx.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

void MapVfx::Initialize(Platform::Vector3 position, Platform::Quaternion rotation) {
    GetGameObject().GetTransform().SetPositionAndRotation(position, rotation);
    if (_lifeTime > 0) DestroyWithDelay(_lifeTime, false);
}

void MapVfx::DestroyWithDelay(float delay, bool realtime) {
    // The wait depends on a routine of this component, so an inactive or disabled effect is
    // destroyed at once instead.
    if (!IsActiveAndEnabled()) {
        Platform::Object::Destroy(&GetGameObject());
        return;
    }
    const auto kind = realtime ? Platform::FrameLoop::TimeKind::Unscaled : Platform::FrameLoop::TimeKind::Scaled;
    // The deadline is absolute on the chosen clock: with Now at 10 and a delay of 2, the first
    // check at 12 or later destroys the object. Returning true keeps the routine waiting.
    const double deadline = Platform::FrameLoop::Instance().Now(kind) + delay;
    StartRoutine([this, kind, deadline] {
        if (Platform::FrameLoop::Instance().Now(kind) < deadline) return true;
        Platform::Object::Destroy(&GetGameObject());
        return false;
    });
}

void MapVfx::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

MapVfxFactory* MapVfxFactory::Instance() { return Platform::SceneManager::FindFirstObjectByType<MapVfxFactory>(true); }

const std::map<MapVfxType, Platform::ObjectRef<MapVfx>>& MapVfxFactory::VFXesByType() {
    if (!_built) {
        // The lookup is built once, on first use, so later changes to `_vfxes` have no effect on
        // it.
        _built = true;
        for (const auto& vfx : _vfxes)
            if (const auto* effect = vfx.Get()) _vfxesByType.try_emplace(effect->VfxType(), vfx);
    }
    return _vfxesByType;
}

MapVfx& MapVfxFactory::Spawn(MapVfxType type, Platform::GameObject& root) {
    auto* factory = Instance();
    const std::string name = "MapVfxType " + std::to_string(static_cast<int>(type));
    if (!factory) throw Platform::KeyNotFoundException("No effect factory in the map scene for " + name + ".");
    const auto& templates = factory->VFXesByType();
    const auto found = templates.find(type);
    const MapVfx* effect = found == templates.end() ? nullptr : found->second.Get();
    if (!effect) throw Platform::KeyNotFoundException::ForKey(name);
    auto& copy = Platform::Object::Instantiate(*effect, &root.GetTransform());
    // Must come before Initialize: a copy that is still inactive would be destroyed immediately by
    // DestroyWithDelay when it has a lifetime.
    copy.GetGameObject().SetActive(true);
    copy.Initialize(root.GetTransform().Position(), root.GetTransform().Rotation());
    return copy;
}

}  // namespace Game
