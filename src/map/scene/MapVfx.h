#pragma once
// The map's short-lived visual effects: templates kept by the scene's factory, spawned under a
// root by the unlock feedbacks and gone after their lifetime.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

enum class MapVfxType : std::int32_t { None = 0, FxCellUnlock = 1, FxCellUnlockPuff = 2, FxHouseUnlock = 3 };

/// An effect template or a spawned copy of one. Main thread.
class MapVfx : public Platform::Component {
public:
    MapVfxType VfxType() const { return _vfxType; }
    /// Places the effect; a positive lifetime destroys it that many game seconds later.
    void Initialize(Platform::Vector3 position, Platform::Quaternion rotation);
    /// An effect active in the hierarchy goes after `delay` seconds (unscaled when `realtime`);
    /// an inactive one goes at once.
    void DestroyWithDelay(float delay, bool realtime);

    MapVfxType _vfxType = MapVfxType::None;
    float _lifeTime = 3.0f;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<MapVfx>(*this); }
    void OnDestroy() override;
};

/// The map scene's one factory of effect templates (found in the loaded scenes on first use).
class MapVfxFactory : public Platform::Component {
public:
    static MapVfxFactory* Instance();

    /// Built from `_vfxes` on first read, one template per type (the first of a type wins).
    const std::map<MapVfxType, Platform::ObjectRef<MapVfx>>& VFXesByType();
    /// A copy of the type's template, active, under `root` and placed at it. KeyNotFoundException
    /// when the factory is missing or has no template of the type.
    static MapVfx& Spawn(MapVfxType type, Platform::GameObject& root);

    std::vector<Platform::ObjectRef<MapVfx>> _vfxes;

private:
    bool _built = false;
    std::map<MapVfxType, Platform::ObjectRef<MapVfx>> _vfxesByType;
};

}  // namespace Game
