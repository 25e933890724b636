/*
 * Holds the scene references of the HUD and passes calls on to the canvas, the currency counters
 * and the transit shadow. Definitions and counters are parallel lists joined by index:
 * SetCurrencies fills them, and Awake then gives each counter its definition. The canvas parts and
 * counters may be missing and are skipped, while the transit calls need a shadow.
 */
#include "ui/screens/HudManager.h"

#include "platform/core/Console.h"
#include "ui/kit/RewardedVideoButtonModule.h"

namespace Wendax {

HudManager& HudManager::Instance() { return *GetInstanceOnScene<HudManager>(false); }

float HudManager::GlobalUIScale() const {
    auto* rect = _canvasTransform.Get();
    return rect ? rect->GetTransform().LocalScale().x : 1.0f;
}

void HudManager::Awake() {
    // Equal lengths make every index in the loop below valid in both lists.
    if (_currencyDefinitions.size() != _currencyControls.size()) {
        Platform::Console::LogError(
            "HUD Manager: Wrong currencies setup. Each definition should be paired with a control!");
        return;
    }
    for (std::size_t i = 0; i < _currencyControls.size(); ++i)
        if (auto* control = _currencyControls[i].Get()) control->Init(_currencyDefinitions[i].get(), 0);
}

// Covers every scene reference the HUD holds, so a new reference field must be added here or a
// copy keeps pointing into the template. The currency definitions are held by shared pointer and
// stay shared with the template.
void HudManager::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_canvas);
    remap.Remap(_canvasScaler);
    remap.Remap(_canvasTransform);
    remap.Remap(_rootTransform);
    remap.Remap(_overlayRootTransform);
    for (auto& control : _currencyControls) remap.Remap(control);
    remap.Remap(_shadow);
}

UIShadow& HudManager::Shadow() const { return *_shadow; }

// The delay passed in runs before the fade, the fixed post delay after it: with 0.5 the callback
// comes 0.2 s after a fade that began at 0.5 s.
void HudManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    Shadow().Show(std::move(callback), delay, TransitShadowPostDelay);
}

void HudManager::HideTransitShadow(std::function<void()> callback, float delay) {
    Shadow().Hide(std::move(callback), delay, 0.0f);
}

void HudManager::EnableTransitShadow(bool enable) { Shadow().Enable(enable); }

void HudManager::SetCanvasVisible(bool isVisible) {
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(isVisible);
    if (auto* scaler = _canvasScaler.Get()) scaler->SetEnabled(isVisible);
}

CurrencyDefinition* HudManager::GetCurrencyDefinition(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _currencyDefinitions.size()) return nullptr;
    return _currencyDefinitions[static_cast<std::size_t>(idx)].get();
}

CurrencyControl* HudManager::GetCurrencyControl(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _currencyControls.size()) return nullptr;
    return _currencyControls[static_cast<std::size_t>(idx)].Get();
}

void HudManager::SetCurrencies(std::vector<std::shared_ptr<CurrencyDefinition>> definitions,
                               std::vector<Platform::ObjectRef<CurrencyControl>> controls) {
    // Only stores the lists and does not initialise the counters, so call it before activation for
    // Awake to pair them.
    _currencyDefinitions = std::move(definitions);
    _currencyControls = std::move(controls);
    // Purchase buttons fill missing currency icons from these definitions.
    Platform::ObjectRef<HudManager> self(this);
    // The lookup can outlive this HUD, so it captures an object reference instead of this and
    // returns null once the HUD is gone.
    UI::CurrencyButtonModule::SetCurrencyLookup([self](int idx) -> const ICurrency* {
        auto* hud = self.Get();
        return hud ? hud->GetCurrencyDefinition(idx) : nullptr;
    });
}

}  // namespace Wendax
