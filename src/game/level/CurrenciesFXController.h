#pragma once
// Shows earned amounts as rising "+amount$" labels over world points on the level HUD.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/level/CurrencyFX.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game {

/// Scene component of the level HUD, on a rectangle under its canvas. Effects are copies of the
/// template made under it and kept for reuse once they have finished. Main thread.
class CurrenciesFXController : public Platform::Component {
public:
    /// `currencyFxTemplate` is content of the HUD.
    explicit CurrenciesFXController(CurrencyFX* currencyFxTemplate) : _currencyFxTemplate(currencyFxTemplate) {}

    /// The camera that sees the world points (the room camera's); without one, the main camera.
    void SetWorldCamera(Platform::Camera* camera) { _worldCamera = camera; }
    Platform::Camera* WorldCamera() const { return _worldCamera.Get(); }

    /// Shows "+{value}$" over the world point with the most recently finished effect, else a new
    /// copy of the template; the effect deactivates and returns to the cache at its end. The
    /// effect, or null without a template.
    CurrencyFX* PlayFx(Platform::Vector3 position, std::int64_t value);
    /// Finished effects waiting for reuse.
    std::size_t CachedCount() const { return _cachedFXes.size(); }

private:
    CurrencyFX* TakeEffect();

    Platform::ObjectRef<CurrencyFX> _currencyFxTemplate;
    std::vector<Platform::ObjectRef<CurrencyFX>> _cachedFXes;
    Platform::ObjectRef<Platform::Camera> _worldCamera;
};

}  // namespace Game
