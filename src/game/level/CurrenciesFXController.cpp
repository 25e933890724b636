/*
 * Hands out a label effect for each shown amount, taking it from a cache of finished effects or
 * copying the template. PlayFx activates the effect, gives it the camera and starts it. The
 * completion callback deactivates it and puts it back in the cache, which closes the loop.
 */
#include "game/level/CurrenciesFXController.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

CurrencyFX* CurrenciesFXController::TakeEffect() {
    while (!_cachedFXes.empty()) {
        auto* cached = _cachedFXes.back().Get();
        // Popped before the check, so a dead reference leaves the cache for good.
        _cachedFXes.pop_back();
        // One destroyed with the HUD's content since it finished is passed over.
        if (cached && !cached->IsDestroyPending()) return cached;
    }
    auto* effectTemplate = _currencyFxTemplate.Get();
    if (!effectTemplate) return nullptr;
    return &Platform::Object::Instantiate(*effectTemplate, &GetTransform());
}

CurrencyFX* CurrenciesFXController::PlayFx(Platform::Vector3 position, std::int64_t value) {
    auto* effect = TakeEffect();
    if (!effect) return nullptr;
    effect->GetGameObject().SetActive(true);
    effect->SetWorldCamera(_worldCamera.Get());
    Platform::ObjectRef<CurrenciesFXController> self(this);
    Platform::ObjectRef<CurrencyFX> handle(effect);
    // The callback holds object references because the controller or the effect may be gone when
    // it runs.
    effect->Play(position, value, [self, handle] {
        auto* finished = handle.Get();
        if (!finished) return;
        finished->GetGameObject().SetActive(false);
        if (auto* controller = self.Get()) controller->_cachedFXes.push_back(handle);
    });
    return effect;
}

}  // namespace Game
